#pragma once

#include "Classes/frame/Globals.h"
#include "tests/replay/Rig.h"

namespace replay {

/// The whole game, freshly launched on a `Rig`, and played as a child would: by touches and the Back key.
/// The steps that cannot be taken throw `std::runtime_error`, which fails a test with the reason.
class Driver : public Rig {
public:
    explicit Driver(Options options = {});

    void pause();
    void resume();
    /// The host calls that native callback; false if there is none of that name.
    bool native(const std::string& name, const std::string& text = {});

    /// The middle of the part of that picture or text that is in the window.
    Vec2 placeOf(const std::string& name) const;
    void tapOn(const std::string& name) { tap(placeOf(name)); }
    void waitForScene(const std::string& name, double limit = 20);

    /// From the launch or the home screen to the map, with its story closed and its levels ready to be
    /// tapped.
    void goToMap();
    /// From the launch, the home screen or the map to the end of the fade into that level.
    void openLevel(int level);
    /// Closes the story card, if there is one, with its close button, and stops on the frame of the hand-off.
    void closeStory();

    /// Presses Back until that scene is the running one.
    void backTo(const std::string& name, double limit = 20);

    /// The photo file as the game last wrote it.
    Image savedPhoto() const;

    /// The running scene's layer, if it is of that class.
    template <class T>
    Handle<T> layer() const {
        const auto& layers = director().runningScene()->children();
        return layers.empty() ? nullptr : std::dynamic_pointer_cast<T>(layers.front());
    }
};

}  // namespace replay
