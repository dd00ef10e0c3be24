/*
 * Mirrors one JSON file in a map: the constructor fills it, reads are served from memory, and a
 * change rewrites the file in full.
 */
#include "engine/storage/Store.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    const std::optional<std::string> text = readWhole(file_);
    // No file yet is normal on a first run, so nothing is logged.
    if (!text) return;
    // The false turns exceptions off; bad JSON then gives a value that is not an object.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        logError(file_.string() + " is damaged");
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        // Integers become doubles too, the one numeric type that the getters look for.
        if (value.is_number()) values_[key] = value.get<double>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

int Store::getInt(const std::string& key) const {
    // Clamps first, as converting a double beyond int's range is undefined.
    return static_cast<int>(std::clamp<double>(get(key, 0.0), INT_MIN, INT_MAX));
}

float Store::getFloat(const std::string& key, float fallback) const {
    return static_cast<float>(get<double>(key, fallback));
}

bool Store::set(const std::string& key, const Value& value) {
    // After a failed write even an unchanged value is written again.
    if (flushed_ && values_.contains(key) && values_[key] == value) return true;
    values_[key] = value;
    nlohmann::json stored;
    for (const auto& entry : values_) {
        std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    }
    flushed_ = writeWhole(file_, stored.dump(2) + "\n");
    return flushed_;
}

}  // namespace engine
