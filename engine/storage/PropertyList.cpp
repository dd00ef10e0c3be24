/*
 * Turns an XML property list into a tree of values and reads from it without failing. load
 * converts the root dictionary by recursion, and lookups can then be chained, since an absent name
 * gives an empty value that can be asked in turn.
 */
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "engine/storage/Files.h"

namespace engine {
namespace {

PropertyList convert(const pugi::xml_node& element) {
    const std::string_view kind = element.name();
    PropertyList value;
    // A flag is an element without content, so its name is its value.
    value.text = kind == "true" ? "1" : kind == "false" ? "0" : element.child_value();
    std::string key;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view{child.name()} == "key") {
            key = child.child_value();
        } else {
            value.items.push_back(convert(child));
            // A key names the next value only. Emptying it here leaves the items of an array
            // without one.
            value.items.back().key = std::exchange(key, {});
        }
    }
    return value;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(const std::string& file) {
    const std::optional<std::string> bytes = files().read(file);
    if (!bytes) return std::nullopt;
    pugi::xml_document document;
    if (document.load_buffer(bytes->data(), bytes->size())) {
        if (const pugi::xml_node root = document.child("plist").child("dict")) return convert(root);
    }
    files().reportBad(file, "is not a property list");
    return std::nullopt;
}

const PropertyList& PropertyList::operator[](const std::string& name) const {
    // Static, so that the returned reference stays valid. Other results point into this tree and
    // last no longer than it.
    static const PropertyList kNothing;
    const auto item = std::ranges::find(items, name, &PropertyList::key);
    return item == items.end() ? kNothing : *item;
}

float PropertyList::number(float fallback) const {
    float value = fallback;
    // Text that is no number leaves value at the fallback, "12px" gives 12, and "inf" is turned
    // down below.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : fallback;
}

}  // namespace engine
