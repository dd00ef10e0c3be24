#pragma once

#include <source_location>
#include <string>

namespace engine {

class Scene;

enum class LogLevel { Debug, Info, Error };

/// Hears what the engine does that leaves no other trace. The host installs one; this base class is the
/// default, which writes all but debug lines to standard error.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void logged(LogLevel level, const std::string& tag, const std::string& text);
    virtual void sceneStarted(const Scene&) {}
    virtual void effectPlayed(const std::string& /*file*/) {}
    virtual void effectStopped(const std::string& /*file*/) {}
    virtual void musicPlayed(const std::string& /*file*/) {}
};

Observer& observer();
/// Null brings the default back.
void setObserver(Observer* replacement);

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

void logDebug(const std::string& text, const std::string& tag = "game");
void logInfo(const std::string& text);
void logError(const std::string& text);

/// A debug assertion: logs the complaint and the caller's place if the condition fails, and carries on.
bool check(bool condition, const std::string& complaint,
           std::source_location place = std::source_location::current());

}  // namespace engine
