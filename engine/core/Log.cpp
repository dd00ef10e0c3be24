#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

Observer* installed = nullptr;

}  // namespace

void Observer::logged(LogLevel level, const std::string& tag, const std::string& text) {
    if (level != LogLevel::Debug) std::fprintf(stderr, "%s: %s\n", tag.c_str(), text.c_str());
}

Observer& observer() {
    static Observer standard;
    return installed ? *installed : standard;
}

void setObserver(Observer* replacement) { installed = replacement; }

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text(std::vsnprintf(nullptr, 0, pattern, arguments), '\0');
    va_end(arguments);
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

void logDebug(const std::string& text, const std::string& tag) {
    observer().logged(LogLevel::Debug, tag, text);
}

void logInfo(const std::string& text) { observer().logged(LogLevel::Info, "info", text); }

void logError(const std::string& text) { observer().logged(LogLevel::Error, "error", text); }

bool check(bool condition, const std::string& complaint, std::source_location place) {
    if (!condition) {
        logError("Assert failed: " + complaint);
        logError(format("%s function:%s line:%d", place.file_name(), place.function_name(),
                        static_cast<int>(place.line())));
    }
    return condition;
}

}  // namespace engine
