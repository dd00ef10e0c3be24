#pragma once

#include "Classes/frame/Game.h"

namespace game {

constexpr int kLevelCount = 8;

/// A new scene of the level with that number, from 1 to `kLevelCount`.
Ptr<Scene> createLevelScene(int level);

}  // namespace game
