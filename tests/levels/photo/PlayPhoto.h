#pragma once

#include "tests/replay/Driver.h"

// The touches that play level 8.
namespace game {

/// Taps the camera, and returns once the photo may be closed.
void takePhoto(replay::Driver& game);
/// Returns once the scene takes taps again.
void closePhoto(replay::Driver& game);
/// From the end of the fade to the tap on the menu button, with one photo saved on the second backdrop.
void playPhotoShoot(replay::Driver& game);

}  // namespace game
