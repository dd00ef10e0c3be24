#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/host/Host.h"

namespace engine {

struct WindowEvent {
    enum class Kind { Press, Move, Release, Back, Minimised, Restored, Closed };

    Kind kind;
    Vec2 pixel = {};  ///< of the frame, from its top left
};

/// A resizable window with a current GL ES 2 context, for hosts that have no surface of their own. Its frame,
/// the part that is drawn in, keeps the proportions it was opened with. The left mouse button and one finger
/// both arrive as presses; Escape is Back.
class Window {
public:
    enum class Mode {
        OnScreen,   ///< shrunk, in proportion, if the display is too small for it
        OffScreen,  ///< needs neither a display nor a sound card
    };

    /// Throws `std::runtime_error` if there is no display or no GL.
    Window(const std::string& title, Size size, const GlAttributes& attributes, Mode mode);
    ~Window();

    /// In pixels.
    Size frameSize() const;
    /// The pixels between the frame and each side of the window.
    Vec2 margin() const;
    void present();
    /// The next event; if there is none, nothing at once.
    std::optional<WindowEvent> pollEvent();
    /// Sleeps until there is an event.
    void waitForEvent();
    void showMessageBox(const std::string& title, const std::string& text);
    /// A function of the GL that made its context, as a host hands it to the engine.
    GlFunction glFunction(const char* name);

private:
    Size pixels() const;

    struct Native;
    std::unique_ptr<Native> native_;
    Size shape_;
};

}  // namespace engine
