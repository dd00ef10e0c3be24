/*
 * Opens an SDL window with a GL ES 2 context and turns SDL's events into the engine's few kinds.
 * The frame is the largest centred rectangle of the opening shape that fits the drawable area. It
 * is worked out afresh from the current size at each call, so a resize leaves nothing to update.
 * Positions are moved from the window's corner to the frame's as events are polled.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Owned.h"

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

constexpr float kShareOfDisplay = 0.92f;  // leaves room for the title bar
constexpr int kSmallestSide = 200;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error{what + ": " + SDL_GetError()}; }

struct Video {
    explicit Video(Window::Mode mode) {
        if (mode == Window::Mode::OffScreen) {
            SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
            // The 0 lets an audio driver already named in the environment win, while the video
            // driver above is forced. Both must be set before SDL starts.
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Without this, the click that brings the window into focus would not arrive as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on a driver that shows nothing, and Wayland complains of its
        // absence.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Must run before the window is created, since SDL reads these attributes when it makes the window
// and its context.
void request(const GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

// The factor, at most 1, by which to open the window smaller. A size of 1000 by 2000 on a usable
// area of 1920 by 1000 gives 0.92 * 1000 / 2000 = 0.46, so it opens at 460 by 920. If the
// display's bounds are unknown, the size is kept.
float shrinkToFit(Size size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return 1;
    return std::min({1.0f, kShareOfDisplay * static_cast<float>(display.h) / size.height,
                     static_cast<float>(display.w) / size.width});
}

std::optional<WindowEvent> fromWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Minimised};
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Restored};
        default: return std::nullopt;
    }
}

/// SDL turns the first finger on a touch screen into mouse events.
std::optional<WindowEvent> translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return WindowEvent{Kind::Closed};
        case SDL_WINDOWEVENT: return fromWindowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return WindowEvent{event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                               {event.button.x, event.button.y}};
        case SDL_MOUSEMOTION:
            // Motion without the left button held is mere hovering, and no touch.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return WindowEvent{Kind::Move, {event.motion.x, event.motion.y}};
        case SDL_KEYUP:
            // Taken on release, because a held key repeats its press but is released once.
            if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) break;
            return WindowEvent{Kind::Back};
    }
    return std::nullopt;
}

}  // namespace

// Members are destroyed in reverse order: the context before its window, and both before the video
// subsystem they depend on.
struct Window::Native {
    explicit Native(Mode mode) : video(mode) {}

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

Window::Window(const std::string& title, Size size, const GlAttributes& attributes, Mode mode)
    : native_(std::make_unique<Native>(mode)), shape_(size) {
    request(attributes);
    const float fit = mode == Mode::OnScreen ? shrinkToFit(size) : 1;
    native_->window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width * fit),
        static_cast<int>(size.height * fit), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    // A throw from here on still frees what was opened, since `native_` is already a complete
    // member.
    if (!native_->window) fail("cannot open an OpenGL window");
    SDL_SetWindowMinimumSize(native_->window.get(), kSmallestSide, kSmallestSide);
    native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context) fail("OpenGL ES 2 is not available");
    // With 1, `present()` keeps to the display's refresh; with 0, it does not wait for it.
    SDL_GL_SetSwapInterval(mode == Mode::OnScreen ? 1 : 0);
}

Window::~Window() = default;

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(native_->window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// For a 400 by 800 shape in a window of 1001 by 900, the fit is 1.125 and the picture 450 wide;
// the 551 left over give a margin of 275 after truncation. `frameSize()` subtracts that twice, so
// the odd pixel goes to the frame, which is 451 wide.
Vec2 Window::margin() const {
    const auto [width, height] = pixels();
    const float fit = std::min(width / shape_.width, height / shape_.height);
    return {std::trunc((width - fit * shape_.width) / 2), std::trunc((height - fit * shape_.height) / 2)};
}

Size Window::frameSize() const { return {pixels().width - 2 * margin().x, pixels().height - 2 * margin().y}; }

void Window::present() { SDL_GL_SwapWindow(native_->window.get()); }

std::optional<WindowEvent> Window::pollEvent() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Unknown events are skipped, so an empty result means that the queue is empty. A press
        // beside the frame can have a negative position or one past its far edge.
        if (const auto known = translate(event)) return WindowEvent{known->kind, known->pixel - margin()};
    }
    return std::nullopt;
}

// Null leaves the event in the queue for `pollEvent()` to fetch.
void Window::waitForEvent() { SDL_WaitEvent(nullptr); }

GlFunction Window::glFunction(const char* name) {
    return reinterpret_cast<GlFunction>(SDL_GL_GetProcAddress(name));
}

void Window::showMessageBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), native_->window.get());
}

}  // namespace engine
