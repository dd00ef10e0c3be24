#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {

/// The surface that the game is shown on. The design space is stretched to fit it exactly, each axis alone.
struct View {
    std::string name;
    Size frameSize = {};  ///< in pixels
    std::optional<Size> designSize = {};
    Vec2 margin = {};  ///< pixels on each side of the frame, which show the background colour
};

/// Owns the running scene and drives it. It advances only when it is handed a time step, and draws only when
/// asked. The engine owns it.
class Director {
public:
    /// Sees every scene that is about to run; `outgoing` is empty for the first.
    using SceneChangeHook = std::function<void(const Handle<Scene>& outgoing, Scene& incoming)>;

    Director() = default;
    Director(const Director&) = delete;
    ~Director();

    std::optional<View> view;
    float frameInterval = 1.0f / 60;
    SceneChangeHook onSceneChange;

    /// The design size once it is set; the frame's until then.
    Size windowSize() const;
    /// From the frame's pixels (y downwards) to the design space, kept inside the window. A pixel that is
    /// infinite or not a number gives a point that is not a number, which input ignores.
    Vec2 fromPixels(Vec2 pixel) const;

    /// Takes effect when the current call-backs are through; the running scene is leaving from now on.
    void replaceScene(Ptr<Scene> scene);
    Handle<Scene> runningScene() const { return running_; }
    bool isInTransition() const;

    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }

    /// A step that is negative, infinite or not a number is taken as 0.
    void advance(float seconds);
    void draw();

private:
    void startNextScene();

    Ptr<Scene> running_;
    Ptr<Scene> next_;
    bool paused_ = false;
    bool clockStalled_ = false;
};

Director& director();

}  // namespace engine
