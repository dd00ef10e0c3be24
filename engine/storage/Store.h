#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Settings that survive a run, in one JSON file. A key that is missing, of another type or in a damaged file
/// reads as its default. The engine owns it.
class Store {
public:
    explicit Store(std::filesystem::path file);

    bool getBool(const std::string& key) const { return get(key, false); }
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback) const {
        return get(key, fallback);
    }

    /// Each write is flushed. If that fails the result is false, and the value holds for this run only.
    bool setBool(const std::string& key, bool value) { return set(key, value); }
    bool setNumber(const std::string& key, double value) { return set(key, value); }

private:
    using Value = std::variant<bool, double, std::string>;

    template <class T>
    T get(const std::string& key, const T& fallback) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    bool set(const std::string& key, const Value& value);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool flushed_ = true;
};

Store& store();

}  // namespace engine
