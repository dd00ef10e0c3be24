/*
 * Carries what the screens have in common: it turns raw touches and keys into hooks, switches the
 * shared input, shows or skips the story, and swaps scenes. Each touch is converted to the layer's
 * space before its hook runs. The Replace and redir exits end in leaveFor, which lets only the
 * first one through.
 */
#include "Classes/menus/SceneLayer.h"

#include "Classes/bridge/GoogleAnalytics.h"
#include "Classes/frame/RoundFadeTransition.h"
#include "Classes/menus/LevelChain.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/StartingScreen.h"

namespace game {
namespace {

constexpr int kStoryTag = 2000;

Ptr<Scene> createNextLevel() { return createLevelScene(RunningPhase + 1); }

}  // namespace

void SceneLayer::build() {
    // Called from create() once the object is whole, since a virtual call in the base constructor
    // would not reach the derived init().
    init();
    scheduleOnce(&SceneLayer::EnabledKeyBack, 1.0f);
}

void SceneLayer::Touch_Enable() {
    // Input is shared, so a layer on its way out must not change it for the scene that follows.
    if (!isLeaving()) input().setEnabled(true);
}

void SceneLayer::Touch_Disable() {
    if (!isLeaving()) input().setEnabled(false);
}

void SceneLayer::Touch_Method(float seconds) {
    Touch_Disable();
    // Without this an earlier timer could win: after calls for 2 s at 0 s and at 1 s, input would
    // return at 2 s, not at 3 s.
    unschedule(&SceneLayer::Touch_Enable);
    scheduleOnce(&SceneLayer::Touch_Enable, seconds);
}

void SceneLayer::Tap_Sound() { audio().playEffect("other button.mp3"); }

Listener::Claim SceneLayer::touchBegan(Vec2 point) {
    Touch_Point = fromWorld(point);
    onTouchBegan();
    return Claim::Shared;
}

void SceneLayer::touchMoved(Vec2 point) {
    Touch_Point = fromWorld(point);
    onTouchMoved();
}

void SceneLayer::touchEnded(Vec2 point) {
    Touch_Point = fromWorld(point);
    onTouchEnded();
    logDebug(touchLog());
}

std::string SceneLayer::touchLog() const {
    return format("Vec2(POSX*%.0f,POSY*%.0f)", Touch_Point.x, Touch_Point.y);
}

void SceneLayer::keyReleased(Key key) {
    if (key == Key::Back && hearsBackKey_) onBackKey();
}

void SceneLayer::hidePromotions() {
    demoClass::QEBPromotion_ShowHomeScreenPopup(false);
    demoClass::QEBPromotion_HideMoreButton();
}

void SceneLayer::announceScreen(const std::string& name) {
    GoogleAnalytics::sendScreen(name);
    hidePromotions();
}

void SceneLayer::squeezeLayer(Node& backdrop) {
    setScaleY(scaleY);
    backdrop.setScaleY(1.3f);
}

void SceneLayer::addStoryPanel(int z, float verticalScale) {
    add(StartingScreen::create(),
        {.at = {0, -I5_Height / 2}, .scale = {1, verticalScale}, .z = z, .tag = kStoryTag});
}

bool SceneLayer::skipStory() {
    const auto panel = childByTag<StartingScreen>(kStoryTag);
    if (!panel) return false;
    audio().stopAllEffects();
    panel->view_complete1();
    return true;
}

void SceneLayer::leaveFor(const SceneFactory& createScene, float fadeSeconds) {
    // Checked before the factory runs, because a factory may have effects of its own, such as the
    // popup's step of RunningPhase.
    if (isLeaving()) return;
    Ptr<Scene> next = createScene();
    if (fadeSeconds > 0) next = RoundFadeTransition::create(fadeSeconds, std::move(next));
    director().replaceScene(std::move(next));
}

void SceneLayer::windDown() {
    stopActions();
    audio().stopAllEffects();
    // This does nothing once the scene is leaving, so windDown must come before leaveFor.
    Touch_Disable();
}

void SceneLayer::pressExit(Node& button, void (SceneLayer::*exit)()) {
    audio().stopAllEffects();
    audio().playEffect("other button.mp3");
    button.run(pulse(0.9f, upright()));
    Touch_Disable();
    // A timer left by Touch_Method could otherwise switch input on within the 0.5 s, and a second
    // exit could be tapped.
    unschedule(&SceneLayer::Touch_Enable);
    scheduleOnce(exit, 0.5f);
}

void SceneLayer::Replace_Level() {
    windDown();
    leaveFor(LevelScreen::createScene, 1.0f);
}

void SceneLayer::Replace_Next() {
    windDown();
    leaveFor(createNextLevel, 1.0f);
}

void SceneLayer::redirLevel() { leaveFor(LevelScreen::createScene, 0.5f); }

void SceneLayer::redirNext() { leaveFor(createNextLevel, 0.5f); }

}  // namespace game
