#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, an array or a single item. Asking for what is not there
/// gives an empty value or the fallback.
struct PropertyList {
    std::string key;                  ///< its name in the dictionary that holds it
    std::string text;                 ///< of a single item; "1" or "0" for a flag
    std::vector<PropertyList> items;  ///< of a dictionary or an array

    /// The asset's root dictionary; nothing, with a line in the log, if it is missing or malformed.
    static std::optional<PropertyList> load(const std::string& file);

    const PropertyList& operator[](const std::string& name) const;
    float number(float fallback = 0) const;
};

}  // namespace engine
