/*
 * Brings the game up and carries it through background and foreground. Launching fills the
 * globals, the text table and the banner values that scenes rely on, and only then shows the first
 * scene. Going to the background mutes and pauses; coming back undoes this as far as the player's
 * sound switches allow.
 */
#include "Classes/frame/GameApplication.h"

#include "Classes/bridge/GoogleAnalytics.h"
#include "Classes/bridge/HostClasses.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/frame/BannerRoom.h"
#include "Classes/frame/Globals.h"
#include "Classes/frame/Language.h"
#include "Classes/frame/RoundFadeTransition.h"
#include "Classes/menus/SplashActivity.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

constexpr const char* kResumeKey = "isResumeOnLangChange";

// Writes the design size through the director's view, so the view must exist before this runs.
void fitScreen() {
    GlobalSizeX = director().windowSize().width;
    GlobalSizeY = director().windowSize().height;
    My_ScreenSize = kDesignSize;
    director().frameInterval = 1.0f / 60;
    director().view->designSize = kDesignSize;
    renderer().backgroundColour = RoundFadeTransition::kColour;

    // Every layout is tuned to a tall screen, whatever the device has.
    isIphone5 = true;
    I5_Height = 110;
    scaleY = 0.8f;
}

}  // namespace

Application& startGame() {
    logDebug("startGame", "main");
    return GameApplication::current();
}

GameApplication& GameApplication::current() {
    // Built on the first call and kept until the process ends, so references to it stay valid.
    static GameApplication application;
    return application;
}

GlAttributes GameApplication::glAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void GameApplication::launch() {
    if (!director().view) director().view = View{"AndroidSampleProject"};
    refreshLanguage();
    demoClass::My_LanguageCodeIs(kEnglish);  // only the language picker reports a real choice
    // Without the file the table is empty, and the game still starts.
    towerPositions = PropertyList::load("MultiLanguage.plist").value_or(PropertyList{});
    fitScreen();
    resetBannerRoom();
    GoogleAnalytics::setTrackerWithTrackingId(store().getString("AnalyticsTrackerId", "UA-00000000-0"));

    // Set before the first scene is shown, so that the hook can see that change too.
    director().onSceneChange = BannerScaleOnSceneChange;
    director().replaceScene(SplashActivity::createScene());
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadQEBPromotion();
}

void GameApplication::enterBackground() {
    store().setBool(kResumeKey, false);
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApplication::enterForeground() {
    // Going to the background clears the key. The first return therefore finds it false, sets it
    // and sends nothing. If another foreground call follows with no background call between and
    // the key untouched, it finds true, clears the key and sends the callback.
    const bool wasSet = store().getBool(kResumeKey);
    store().setBool(kResumeKey, !wasSet);
    if (wasSet) demoClass::gameResumeCallback();
    director().resume();
    audio().resumeAllEffects();
    // Only what the player has switched on gets its volume back; a muted game returns muted.
    if (music == 1) audio().setMusicVolume(1);
    if (effects == 1) audio().setEffectsVolume(1);
}

int GameApplication::DeviceLanguageIndex() const { return languageIndex(host().languageCode()); }

void GameApplication::ShowFullScreenAd() const { callHost(kEngineActivity, "showInterstitialAd"); }

}  // namespace game
