#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that groups others. It scales about its anchor (the centre), but its position is that
/// of its bottom left corner, so at (0, 0) its children use the window's coordinates.
class Layer : public Node {
public:
    Layer();
    static Ptr<Layer> create() { return std::make_shared<Layer>(); }

protected:
    Vec2 origin() const override { return {}; }
};

/// The root of what is on screen, owned by the director. It is anchored at its top edge, so that a vertical
/// squeeze frees a strip at the bottom.
class Scene : public Layer {
public:
    Scene() { setAnchor({0.5f, 1.0f}); }
    static Ptr<Scene> create() { return std::make_shared<Scene>(); }

    bool isLeaving() const override { return leaving_; }

private:
    friend class Director;
    bool leaving_ = false;
};

/// A scene that carries the outgoing and the incoming scene while one gives way to the other. No input
/// reaches either meanwhile, and input is on when it ends.
class TransitionScene : public Scene {
public:
    explicit TransitionScene(Ptr<Scene> incoming = Scene::create()) : incoming_(std::move(incoming)) {}

protected:
    /// Called with both scenes in place and the incoming one hidden.
    virtual void begin() { finish(); }
    void swapScenes();
    /// Has the director replace the transition by the incoming scene on the next frame.
    void finish() { scheduleOnce(&TransitionScene::handOver, 0); }

private:
    friend class Director;
    void start(const Ptr<Scene>& outgoing);
    void handOver();

    Ptr<Scene> incoming_;
    Handle<Scene> outgoing_;
};

}  // namespace engine
