/*
 * Shows one picture and, 0.2 s later, swaps the scene for the home screen without a fade.
 */
#include "Classes/menus/SplashActivity.h"

#include "Classes/menus/MainScreen.h"

namespace game {

void SplashActivity::init() {
    demoClass::QEBPromotion_HideMoreButton();
    createSprite(*this, "Splash.png", kCentre);
    scheduleOnce(&SplashActivity::Navigate, 0.2f);
}

void SplashActivity::Navigate() { leaveFor(MainScreen::createScene, 0); }

}  // namespace game
