/*
 * Translates the scenes' requests into host calls. Requests without an argument mostly go to the
 * host activity, those with a text to a named static method, and the results of both are dropped.
 * The full-screen ad goes by way of the application object, and the squeeze stays inside the game.
 */
#include "Classes/bridge/demoClass.h"

#include "Classes/bridge/HostClasses.h"
#include "Classes/frame/BannerRoom.h"
#include "Classes/frame/GameApplication.h"

namespace game {

void demoClass::getInstance() { callHostActivity("getInstance"); }

void demoClass::QEBPromotion_ShowMoreButton() { callHostActivity("showMore"); }

void demoClass::QEBPromotion_HideMoreButton() { callHostActivity("hideMore"); }

void demoClass::QEBPromotion_ShowHomeScreenPopup(bool homeScreenShows) {
    callHostActivity(homeScreenShows ? "mainScreenTrue" : "mainScreenFalse");
}

// The host call carries only text, so the index travels as decimal digits: 13 becomes "13".
void demoClass::My_LanguageCodeIs(int index) {
    callHost(kHostActivity, "call_multilang", std::to_string(index));
}

void demoClass::ShowFullScreenAd() { GameApplication::current().ShowFullScreenAd(); }

void demoClass::Open_Share_Sheet() { callHost(kNativeBridge, "SaveImageAndroidJNI", kPhotoFile); }

void demoClass::saveToGallry(const std::string& file) { callHost(kNativeBridge, "SaveImageToGallery", file); }

void demoClass::gameResumeCallback() { callHost(kNativeBridge, "gameResumeCallback"); }

// Needs a running scene, which the squeeze uses unchecked.
void demoClass::ScaleMyView_Global() { squeezeRunningScene(); }

}  // namespace game
