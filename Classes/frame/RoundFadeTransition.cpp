#include "Classes/frame/RoundFadeTransition.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace game {
namespace {

constexpr float kOpen = 17;
constexpr float kClosed = 1;
constexpr float kShutterFadesFrom = 4;
constexpr float kShutterShutAt = 1.5f;
constexpr int kMaskTag = static_cast<int>(0xFADEFADE);

}  // namespace

void RoundFadeTransition::begin() {
    // Even the closed mask has a hole; the shutter fills it, so that the swap cannot be seen.
    shutter_ = add(Sprite::create(), {.at = kCentre, .scale = kDesignSize.height, .z = 1, .opacity = 0});
    shutter_->setTexture(std::make_shared<Texture>(Image{1, 1, {kColour}}));

    mask_ =
        add(Sprite::create("RoundFadeMask.png"), {.at = kCentre, .scale = kOpen, .z = 2, .tag = kMaskTag});
    mask_->run(sequence(scaleTo(kClosed, duration_ / 2), call([this] { swapScenes(); }),
                        scaleTo(kOpen, duration_ / 2), call([this] { finish(); })));
}

void RoundFadeTransition::advance(float) {
    const float shut = (kShutterFadesFrom - mask_->scale().x) / (kShutterFadesFrom - kShutterShutAt);
    shutter_->setOpacity(static_cast<int>(255 * std::clamp(shut, 0.0f, 1.0f)));
}

}  // namespace game
