#include "Classes/toolkit/Capture.h"

#include <utility>

#include "Classes/bridge/demoClass.h"
#include "engine/core/Log.h"
#include "engine/render/Snapshot.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace game {
namespace {

// The file has no alpha, so this is what shows around a framed photo.
constexpr Colour kPaper{253, 226, 236};

std::optional<Image> draw(const std::vector<Handle<Node>>& nodes) {
    const Snapshot snapshot{kDesignSize, kPaper};
    for (const Handle<Node>& node : nodes) snapshot.draw(*node);
    return snapshot.pixels();
}

}  // namespace

Photo capture(const std::vector<Handle<Node>>& nodes, Cache cache) {
    if (cache == Cache::Emptied) textures().clear();
    std::optional<Image> image = draw(nodes);
    if (!image) {
        logError("GL lost its context, or failed, as a photo was taken, so there is none");
        return {};
    }
    const bool saved = image->savePng(files().writablePath(kPhotoFile));
    return {std::make_shared<Texture>(std::move(*image), kPhotoFile), saved};
}

void whenTaken(Node& owner, std::function<Photo()> take, std::function<void(const Photo&)> use) {
    const Photo photo = take();
    if (photo.picture) return use(photo);
    // What a call-back starts waits for the next frame, so this is not tried again in the lost context.
    owner.run(call([&owner, take = std::move(take), use = std::move(use)] { whenTaken(owner, take, use); }));
}

void Photo::sendToGallery() const {
    if (saved) demoClass::saveToGallry(kPhotoFile);
}

void Photo::share() const {
    if (saved) demoClass::Open_Share_Sheet();
}

}  // namespace game
