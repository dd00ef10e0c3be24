#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

#include "Classes/frame/GameApplication.h"
#include "engine/host/Engine.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Folders.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr const char* kTitle = "Zirvel Princess Plendo Druvane";
constexpr Size kWindowSize{600, 1000};

class VerboseLog : public Observer {
    void logged(LogLevel, const std::string& tag, const std::string& text) override {
        Observer::logged(LogLevel::Info, tag, text);
    }
};

/// Carries the window's events to the game and its frames to the window, until the window is closed.
class FrameLoop {
public:
    FrameLoop(Window& window, Application& game) : window_(window), game_(game) {}

    void run() {
        Clock::time_point lastFrame = Clock::now();
        for (handleEvents(); open_; handleEvents()) {
            if (director().isPaused()) {
                window_.waitForEvent();
                continue;
            }
            const Clock::time_point now = Clock::now();
            director().view->frameSize = window_.frameSize();
            director().advance(Seconds{now - std::exchange(lastFrame, now)}.count());
            director().draw();
            window_.present();
            std::this_thread::sleep_until(now + Seconds{director().frameInterval} - kWakeEarly);
        }
    }

private:
    // Leaves the last word to the display's refresh, which a sleep of a whole frame would keep missing.
    static constexpr Seconds kWakeEarly{0.0005f};

    void handleEvents() {
        while (const auto event = window_.pollEvent()) handle(*event);
        deliverMove();
    }

    void handle(const WindowEvent& event) {
        const Vec2 point = director().fromPixels(event.pixel);
        switch (event.kind) {
            case WindowEvent::Kind::Press: input().press(point); break;
            case WindowEvent::Kind::Move: move_ = point; break;
            case WindowEvent::Kind::Release:
                deliverMove();
                input().release(point);
                break;
            case WindowEvent::Kind::Back: input().releaseKey(Key::Back); break;
            case WindowEvent::Kind::Minimised:
                if (!director().isPaused()) game_.enterBackground();
                break;
            case WindowEvent::Kind::Restored:
                if (director().isPaused()) game_.enterForeground();
                break;
            case WindowEvent::Kind::Closed: open_ = false; break;
        }
    }

    // The tasks count moves, so a fast mouse must not give more of them than a finger does: one a frame.
    void deliverMove() {
        if (const auto point = std::exchange(move_, std::nullopt)) input().move(*point);
    }

    Window& window_;
    Application& game_;
    std::optional<Vec2> move_;
    bool open_ = true;
};

void play() {
    Application& game = game::startGame();
    Window window{kTitle, kWindowSize, game.glAttributes(), Window::Mode::OnScreen};
    desktop::DesktopHost host{window};
    const Engine engine{host, {programFolder() / "assets", desktop::dataFolder(), std::random_device{}()}};
    director().view = View{kTitle, window.frameSize()};
    game.launch();
    FrameLoop{window, game}.run();
}

}  // namespace

int main(int count, char** arguments) {
    static VerboseLog verbose;
    if (count == 2 && std::string_view{arguments[1]} == "--verbose") {
        setObserver(&verbose);
    } else if (count > 1) {
        std::fprintf(stderr, "usage: %s [--verbose]\n", arguments[0]);
        return 2;
    }
    try {
        play();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Cannot start the game: %s\n", failure.what());
        return 1;
    }
}
