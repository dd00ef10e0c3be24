/*
 * Runs the game in a desktop window until the player closes it. `main` reads the option and turns
 * an exception into an exit code, `play` builds what the game needs and launches it, and
 * `runUntilClosed` takes the events, advances the game, draws and presents.
 */
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

#include "Classes/frame/GameApplication.h"
#include "engine/host/Engine.h"
#include "hosts/desktop/Controls.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Folders.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr const char* kTitle = "Zirvel Princess Plendo Druvane";
constexpr Size kWindowSize{600, 1000};
// Leaves the last word to the display's refresh, which a sleep of a whole frame would keep missing.
constexpr Seconds kWakeEarly{0.0005f};

// Reports every message as Info, whatever its own level, so the base class treats them all alike.
class VerboseLog : public Observer {
    void logged(LogLevel, const std::string& tag, const std::string& text) override {
        Observer::logged(LogLevel::Info, tag, text);
    }
};

void runUntilClosed(Window& window, Application& game) {
    desktop::Controls controls{game};
    Clock::time_point lastFrame = Clock::now();
    while (true) {
        // Set before the events are handled, because `Controls` tests a press against this frame
        // size.
        director().view->frameSize = window.frameSize();
        director().view->margin = window.margin();
        while (const auto event = window.pollEvent()) controls.handle(*event);
        controls.deliverMove();
        if (controls.wantsToQuit()) return;
        if (director().isPaused()) {
            // Sleeps until something happens, rather than spinning while there is nothing to draw.
            window.waitForEvent();
            continue;
        }

        const Clock::time_point now = Clock::now();
        director().advance(Seconds{now - std::exchange(lastFrame, now)}.count());
        director().draw();
        window.present();
        // The wait is counted from the frame's start, so drawing time is part of it: at an
        // interval of 1/60 s the loop wakes about 16.2 ms after `now`, and a frame that took
        // longer does not sleep.
        std::this_thread::sleep_until(now + Seconds{director().frameInterval} - kWakeEarly);
    }
}

void play() {
    Application& game = game::startGame();
    // The host refers to the window and the engine to the host, so they are made in this order and
    // destroyed in reverse.
    Window window{kTitle, kWindowSize, game.glAttributes(), Window::Mode::OnScreen};
    desktop::DesktopHost host{window};
    const Engine engine{host, {programFolder() / "assets", desktop::dataFolder(), std::random_device{}()}};
    director().view = View{kTitle, window.frameSize()};
    game.launch();
    runUntilClosed(window, game);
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
