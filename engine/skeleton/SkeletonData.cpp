/*
 * Reads an atlas and a skeleton from JSON and resolves the names of bones, slots and attachments
 * to indices, so that posing needs no lookups by name. The atlas comes first, because slots copy
 * texture and region from it. Bones are then read before slots, and slots before animations, as
 * each step looks up names from the ones before. An unknown name, a wrong type or a missing
 * required field throws, and parse turns that into a report and no result, so a half-read figure
 * never reaches the caller.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Data = SkeletonData;
using Atlas = std::map<std::string, Attachment>;

// Looked up with at(), so any other name in a file makes it malformed.
const std::map<std::string, Data::Easing> kEasings = {{"linear", Data::Easing::Linear},
                                                      {"smooth", Data::Easing::Smooth},
                                                      {"in", Data::Easing::In},
                                                      {"out", Data::Easing::Out},
                                                      {"step", Data::Easing::Step}};

/// Readers throw at whatever is malformed; this turns that into one report.
template <class Reader>
auto parse(const std::string& file, Reader read) -> std::optional<decltype(read(Json{}))> {
    const std::optional<std::string> bytes = files().read(file);
    try {
        // A missing or empty file falls through in silence, as read has reported it.
        if (bytes) return read(Json::parse(*bytes));
    } catch (const std::exception& fault) {
        files().reportBad(file, std::string{"is malformed: "} + fault.what());
    }
    return std::nullopt;
}

template <class Item>
int require(const std::vector<Item>& items, const std::string& name) {
    const int index = Data::find(items, name);
    if (index < 0) throw std::runtime_error{"it has no " + name};
    return index;
}

// A null name means that nothing shows; an unknown one throws.
int attachmentIndex(const Data::Slot& slot, const Json& name) {
    return name.is_null() ? -1 : slot.attachmentNames.at(name);
}

Atlas readAtlas(const Json& json) {
    Atlas atlas;
    for (const Json& page : json.at("pages")) {
        const auto texture = textures().loadForLater(page.at("file"));
        // A texture that did not load does not fail the atlas: its regions keep a null texture,
        // which drawing skips.
        const float pageHeight = texture ? texture->size().height : 0;
        for (const auto& [name, place] : page.at("regions").items()) {
            const auto [left, top, width, height] = place.get<std::array<float, 4>>();
            // The file measures from the top, a Rect from the bottom. On a page 512 high, top 100
            // and height 50 give 512 - 100 - 50 = 362. The area stays empty until readSlot fills
            // it in.
            atlas[name] = {texture, {left, pageHeight - top - height, width, height}, {}};
        }
    }
    return atlas;
}

Vec2 readOffset(const Json& json) { return {json.at("x").get<float>(), json.at("y").get<float>()}; }

Data::Slot readSlot(const Json& json, const Data& data, const Atlas& atlas) {
    Data::Slot slot{json.at("name"), require(data.bones, json.at("bone")), json.at("alpha"), -1, {}, {}};
    for (const auto& [name, placed] : json.at("attachments").items()) {
        // A copy, so that several slots can place the same region with different areas.
        Attachment attachment = atlas.at(placed.at("region"));
        attachment.area = Rect::around(readOffset(placed), {placed.at("width"), placed.at("height")});
        // Taken before push_back, when the size is the index that the new attachment will get.
        slot.attachmentNames[name] = static_cast<int>(slot.attachments.size());
        slot.attachments.push_back(std::move(attachment));
    }
    // Comes last, because the name can be resolved only after the loop has filled attachmentNames.
    slot.shows = attachmentIndex(slot, json.at("shows"));
    return slot;
}

// A key is an array of its time, then as many numbers as values says, then its easing. With 2,
// [0.5, 3, 4, "in"] gives (3, 4). With 1, [0.5, 90, "in"] reads 90 into both x and y, and only x
// is used. An absent channel gives no keys.
std::vector<Data::Key> readKeys(const Json& channels, const char* channel, int values) {
    std::vector<Data::Key> keys;
    for (const Json& key : channels.value(channel, Json::array())) {
        keys.push_back({key.at(0),
                        {key.at(1).get<float>(), key.at(values).get<float>()},
                        kEasings.at(key.at(values + 1))});
    }
    return keys;
}

Data::Animation readAnimation(const Json& json, const Data& data) {
    Data::Animation animation{json.at("name"), json.at("duration"), {}, {}};
    // A duration of zero would make the wrap of a looping animation not a number.
    if (!(animation.duration > 0)) throw std::runtime_error{animation.name + " takes no time"};
    for (const auto& [bone, channels] : json.at("bones").items()) {
        animation.bones.push_back({require(data.bones, bone), readKeys(channels, "rotate", 1),
                                   readKeys(channels, "translate", 2), readKeys(channels, "scale", 2)});
    }
    for (const auto& [slot, keys] : json.at("slots").items()) {
        Data::SlotKeys& read = animation.slots.emplace_back(Data::SlotKeys{require(data.slots, slot), {}});
        // Attachment names are looked up in the slot's own list, so two slots may use one name for
        // different pictures.
        for (const Json& key : keys)
            read.keys.push_back({key.at(0), attachmentIndex(data.slots[read.slot], key.at(1))});
    }
    return animation;
}

Data readSkeleton(const Json& json, const Atlas& atlas) {
    Data data;
    for (const Json& bone : json.at("bones")) {
        // Searches only the bones read so far, so a file must list a parent before its children.
        // This rules out cycles and lets placeBones work in one pass.
        const int parent = bone.at("parent").is_null() ? -1 : require(data.bones, bone.at("parent"));
        data.bones.push_back({bone.at("name"), parent, readOffset(bone)});
    }
    for (const Json& slot : json.at("slots")) data.slots.push_back(readSlot(slot, data, atlas));
    for (const Json& animation : json.at("animations"))
        data.animations.push_back(readAnimation(animation, data));
    return data;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::load(const std::string& skeletonFile,
                                               const std::string& atlasFile) {
    const std::optional<Atlas> atlas = parse(atlasFile, readAtlas);
    // Without an atlas the skeleton file is not even read.
    if (!atlas) return std::nullopt;
    return parse(skeletonFile, [&atlas](const Json& json) { return readSkeleton(json, *atlas); });
}

}  // namespace engine
