#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/FrameQueue.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// After a hiccup the game slows down rather than leaping ahead.
constexpr float kLongestStep = 0.1f;
constexpr float kNoPlace = std::numeric_limits<float>::quiet_NaN();

}  // namespace

Director::~Director() {
    if (running_) running_->retire();
    running_.reset();
    next_.reset();
    releaseKeptNodes();
}

Size Director::windowSize() const { return view ? view->designSize.value_or(view->frameSize) : Size{}; }

Vec2 Director::fromPixels(Vec2 pixel) const {
    // Kept inside the window, an infinite pixel would become a touch on its edge.
    if (!isFinite(pixel)) return {kNoPlace, kNoPlace};
    const Size frame = view ? view->frameSize : Size{};
    if (Rect::of(frame).empty()) return {};
    return {std::clamp(pixel.x / frame.width, 0.0f, 1.0f) * windowSize().width,
            std::clamp(1 - pixel.y / frame.height, 0.0f, 1.0f) * windowSize().height};
}

void Director::replaceScene(Ptr<Scene> scene) {
    if (scene == next_) return;
    if (next_) next_->retire();
    next_ = std::move(scene);
    if (running_) running_->leaving_ = true;
    if (onSceneChange) onSceneChange(running_, *next_);
    clockStalled_ = true;
}

bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(running_.get()) != nullptr; }

void Director::resume() {
    paused_ = false;
    clockStalled_ = true;
}

void Director::advance(float seconds) {
    // A host's clock may give anything, and only a real step forward moves the game.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    runPostedWork();
    if (!paused_) {
        // The time spent building a scene, or in the background, is not game time.
        const float step =
            std::min(seconds, std::exchange(clockStalled_, false) ? frameInterval : kLongestStep);
        startNextScene();
        input().deliverOwedRelease();
        if (running_) running_->advanceTree(step);
        startNextScene();
    }
    releaseKeptNodes();
}

void Director::startNextScene() {
    if (!next_) return;
    if (isInTransition()) input().setEnabled(true);
    Ptr<Scene> outgoing = std::exchange(running_, std::exchange(next_, nullptr));
    if (auto* transition = dynamic_cast<TransitionScene*>(running_.get())) {
        transition->start(outgoing);
    } else if (outgoing) {
        outgoing->retire();
        outgoing.reset();
        releaseKeptNodes();
        textures().dropUnused();
        audio().dropUnused();
    }
    observer().sceneStarted(*running_);
}

void Director::draw() {
    if (!view) return;
    const Renderer::Pass pass{{0, view->frameSize, windowSize(), view->margin}};
    renderer().clear(renderer().backgroundColour);
    if (running_) renderer().draw(*running_);
}

}  // namespace engine
