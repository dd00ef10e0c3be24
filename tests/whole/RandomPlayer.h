#pragma once

#include <random>

#include "tests/replay/Driver.h"

namespace replay {

/// A child who taps fast and everywhere, and a host that interrupts. It has its own seed, so that its moves
/// do not disturb the game's chance. Whatever it finds dead throws `std::runtime_error`.
class RandomPlayer {
public:
    RandomPlayer(Driver& game, std::uint32_t seed) : game_(game), chance_(seed) {}

    /// Plays a level properly up to a random moment, to reach states that random taps never would.
    void playPartOf(int level);
    void goWild(double seconds);

    /// From any screen to the map: with Back (or Play, from the home screen)...
    void returnByBackKey();
    /// ...or by touches alone, closing what is open and then tapping the menu button.
    void returnByTouch();

    int below(int count) { return static_cast<int>(chance_() % static_cast<std::uint32_t>(count)); }

private:
    void makeMove();
    Vec2 aim();
    void pause(int mostFrames) { game_.wait(below(mostFrames + 1) / 60.0); }
    void scribble();
    void returnBy(const char* means, const std::function<void()>& attempt);

    Driver& game_;
    std::mt19937 chance_;
};

}  // namespace replay
