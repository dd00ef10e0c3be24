#include "Classes/toolkit/Capture.h"

#include "Classes/bridge/demoClass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace game {
namespace {

// The file has no alpha, so this is what shows around a framed photo.
constexpr Colour kPaper{253, 226, 236};

Image draw(const std::vector<Handle<Node>>& nodes) {
    const RenderTarget target{kDesignSize};
    const auto drawing = target.bind();
    drawing.clear(kPaper);
    for (const Handle<Node>& node : nodes) drawing.draw(*node);
    return drawing.pixels();
}

}  // namespace

Photo capture(const std::vector<Handle<Node>>& nodes, Cache cache) {
    if (cache == Cache::Emptied) textures().clear();
    Image image = draw(nodes);
    const bool saved = image.savePng(files().writablePath(kPhotoFile));
    return {std::make_shared<Texture>(std::move(image), kPhotoFile), saved};
}

void Photo::sendToGallery() const {
    if (saved) demoClass::saveToGallry(kPhotoFile);
}

void Photo::share() const {
    if (saved) demoClass::Open_Share_Sheet();
}

}  // namespace game
