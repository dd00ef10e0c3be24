#pragma once

#include <span>

#include "tests/replay/Driver.h"

namespace replay {

struct LevelScript {
    int number;
    const char* scene;
    /// From the end of the fade into the level to the tap that leads on.
    void (*play)(Driver&);
};

/// The eight levels, in order.
std::span<const LevelScript> levelScripts();

/// From the launch or the home screen through all eight levels to the saved photo, by touches alone, and
/// from there by the Back key to the home screen.
void playThrough(Driver& game);

}  // namespace replay
