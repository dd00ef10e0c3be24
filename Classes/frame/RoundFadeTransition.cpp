#include "Classes/frame/RoundFadeTransition.h"

namespace game {
namespace {

constexpr float kOpen = 17;
constexpr float kClosed = 1;
constexpr int kMaskTag = static_cast<int>(0xFADEFADE);

}  // namespace

void RoundFadeTransition::begin() {
    // Closed, the mask still leaves a small hole, through which the swap of the scenes shows.
    const auto mask =
        add(Sprite::create("RoundFadeMask.png"), {.at = kCentre, .scale = kOpen, .z = 2, .tag = kMaskTag});
    mask->run(sequence(scaleTo(kClosed, duration_ / 2), call([this] { swapScenes(); }),
                       scaleTo(kOpen, duration_ / 2), call([this] { finish(); })));
}

}  // namespace game
