#pragma once

#include "engine/engine.h"

namespace game {

using namespace engine;

/// Every position in the game is in this space, which is stretched to the window.
constexpr Size kDesignSize{768, 1024};
constexpr Vec2 kCentre = kDesignSize.centre();
/// Where a node waits while it is not needed.
constexpr Vec2 kParked{100000, 100000};

}  // namespace game
