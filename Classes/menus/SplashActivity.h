#pragma once

#include "Classes/menus/SceneLayer.h"

namespace game {

/// The first scene: one picture, which gives way to the home screen after a moment.
class SplashActivity : public Screen<SplashActivity> {
    void init() override;
    void Navigate();
};

}  // namespace game
