/*
 * Builds the map from two tables of positions and turns taps on it into scene changes. A tap on a
 * level stores its number in RunningPhase, and Navigation opens that scene a second later. Waits
 * run on the background serve as a timer: while one lasts, isBusy() is true and neither a level
 * nor the language picker opens.
 */
#include "Classes/menus/LevelScreen.h"

#include <algorithm>

#include "Classes/menus/LanguageSelection.h"
#include "Classes/menus/LevelChain.h"
#include "Classes/menus/MainScreen.h"

namespace game {
namespace {

struct LevelPlaces {
    Vec2 picture, plate;
};
// Ordered by level number: the first entry is level 1, and its place also selects the picture
// files. An entry left out would not fail to compile but would put that level at {0, 0}.
constexpr LevelPlaces kLevelPlaces[kLevelCount] = {
    {{616, 169}, {574, 88}},  {{255, 120}, {375, 58}},  {{183, 339}, {106, 263}}, {{141, 550}, {69, 475}},
    {{514, 432}, {402, 444}}, {{660, 603}, {626, 525}}, {{610, 806}, {687, 745}}, {{350, 787}, {352, 706}},
};

struct TreePlaces {
    Vec2 big, small;
};
constexpr TreePlaces kTreePlaces[] = {
    {{660, 18}, {727, 322}}, {{105, 167}, {500, 354}}, {{661, 416}, {179, 944}},
    {{39, 743}, {375, 960}}, {{203, 765}, {722, 922}},
};

constexpr int kLastLevelWithStory = 7;
constexpr int kTicksPerCloud = 10;

// Ends at upright(), the scale the standing sprites were given, so a pressed level returns to its
// own shape.
Action press(float stepSeconds = 0.2f) { return pulse(upright(0.9f), upright(), stepSeconds); }

}  // namespace

void LevelScreen::init() {
    isTryPopupOpen.lower();
    announceScreen("ZKVD : LevelScreen");
    RunningPhase = kMapPhase;
    LvlParticle = add(ParticleSetup::create(), {.z = 100});
    // The levels tell their stories again after each visit here; the map tells its own only once.
    std::fill_n(IsFirstTimeStory.begin() + 1, kLastLevelWithStory, false);
    // Falls within the two busy seconds started below, so no level tap can have changed
    // RunningPhase before showAds reads it.
    scheduleOnce(&LevelScreen::showAds, 0.8f);
    if (!IsFirstTimeStory[kMapPhase]) addStoryPanel(100, scaleY);

    background_ = createSprite(*this, "LevelScreen_bg.png", kCentre);
    // Changes nothing on screen; it keeps isBusy() true for the first two seconds.
    background_->run(wait(2.0f));
    audio().playMusic("level screen.mp3");
    schedule(&LevelScreen::Cloud_Animation, 0.5f);

    for (int number = 1; const auto& [big, small] : kTreePlaces) {
        trees_.push_back(
            {addTree("LevelBigTree.png", big, number), addTree("LevelSmallTree.png", small, number)});
        ++number;
    }
    for (int number = 1; const auto& [picture, plate] : kLevelPlaces) {
        levels_.push_back({addStanding(format("LevelScreen_level%d.png", number), picture),
                           addStanding(format("LevelScreen_No%d.png", number), plate)});
        ++number;
    }
    hiddenTapArea_ =
        add(Sprite::create("Level_Dummybg.png"), {.at = {140, 61}, .scale = upright(), .visible = false});
    homeButton_ = addButton("UI_home.png", {56, 964});
    languageButton_ = addButton("UI_multi.png", {156000, 964});  // out of reach on purpose
}

Handle<Sprite> LevelScreen::addStanding(const std::string& file, Vec2 foot) {
    // The anchor at the bottom centre makes the table positions the points where things stand,
    // whatever the height of the picture.
    return add(Sprite::create(file), {.at = foot, .scale = upright(), .z = 2, .anchor = {0.5f, 0}});
}

Handle<Sprite> LevelScreen::addTree(const std::string& file, Vec2 foot, int number) {
    const auto tree = addStanding(file, foot);
    // Sets the trees swaying out of step. Tree 4 with a fraction of 0.6 rests 4 / 1.6 = 2.5
    // seconds between sways, while tree 1 rests 1 / 1.6 = 0.625.
    const float pause = static_cast<float>(number) / (1 + randomFraction());
    tree->run(forever(sequence(wait(pause), rotateTo(-1.5f, 0.5f), rotateTo(1.5f, 0.5f), rotateTo(0, 0.5f))));
    return tree;
}

Handle<Sprite> LevelScreen::addButton(const std::string& file, Vec2 position) {
    const auto button = createSprite(*this, file, position, 10);
    button->run(forever(sequence(press(0.5f), wait(1 + randomFraction()))));
    return button;
}

void LevelScreen::Cloud_Animation() {
    // The tick comes every half second, so a cloud sets out every 5 seconds. It crosses from x -80
    // to 1420 in 30 seconds and then removes itself, which keeps their number bounded.
    if (++cloudTicks_ % kTicksPerCloud != 0) return;
    add(Sprite::create("LevelScreen_cloud.png"),
        {.at = {-80, randomBetween(70, 950)}, .scale = upright(), .z = 6})
        ->run(sequence(moveBy({1500, 0}, 30.0f), removeSelf()));
}

void LevelScreen::showAds() {
    // While the map's story is still untold the button is held back; onBackKey shows it when the
    // story is skipped.
    if (IsFirstTimeStory[RunningPhase]) demoClass::QEBPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

void LevelScreen::onTouchBegan() {
    // The popup and the story lie over the map, so a touch meant for them must not reach what is
    // beneath.
    if (isMultiLanguagePopupOpen || isStatingScreen) return;
    if (touched(languageButton_) && !isBusy()) return openLanguagePicker();
    // Unlike the levels, the way home does not wait for isBusy().
    if (touched(homeButton_)) return goHome();

    for (int number = 1; const auto& [picture, plate] : levels_) {
        if ((touched(plate) || touched(picture)) && !isBusy()) chooseLevel(number);
        ++number;
    }
    for (const auto& [big, small] : trees_) {
        if (touched(big) || touched(small) || touched(hiddenTapArea_)) rustleTree();
    }
}

void LevelScreen::openLanguagePicker() {
    demoClass::QEBPromotion_HideMoreButton();
    languageButton_->run(press());
    Tap_Sound();
    Language1 = add(LanguageSelection::create(), {.z = 5465654});
    // LanguageSelection::init sets just the horizontal scale, so the vertical one is added here.
    Language1->setScaleY(scaleY);
}

void LevelScreen::goHome() {
    demoClass::QEBPromotion_HideMoreButton();
    Touch_Disable();
    homeButton_->run(press());
    Tap_Sound();
    leaveFor(MainScreen::createScene, 1.0f);
}

void LevelScreen::chooseLevel(int number) {
    // Level numbers start at 1 and the vector at 0: level 3 is levels_[2].
    const auto& [picture, plate] = levels_[number - 1];
    plate->run(press());
    picture->run(press());
    demoClass::QEBPromotion_HideMoreButton();
    Touch_Disable();
    // Set now but read a second later by Navigation, so nothing may change it in between. For
    // level 3 it leads to createLevelScene(3).
    RunningPhase = number;
    LvlParticle->ResetParticle(false, picture->position(), 0.1f);
    scheduleOnce(&LevelScreen::Navigation, 1.0f);
}

void LevelScreen::Navigation() {
    leaveFor([] { return createLevelScene(RunningPhase); }, 1.0f);
}

void LevelScreen::rustleTree() {
    // Touches stay off for 1.5 seconds, so quick taps do not pile up bursts.
    Touch_Disable();
    scheduleOnce(&LevelScreen::Touch_Enable, 1.5f);
    add(ParticleSystem::createBurst("Tree_Touch.plist"), {.at = Touch_Point, .z = 10000});
}

void LevelScreen::onBackKey() {
    if (isMultiLanguagePopupOpen) {
        Language1->removeFromParent();
        // Makes the map busy again, so levels and the picker stay shut for 3.5 seconds after the
        // popup has gone.
        background_->run(wait(3.5f));
        demoClass::QEBPromotion_ShowMoreButton();
    } else if (skipStory()) {
        demoClass::QEBPromotion_ShowMoreButton();
    } else {
        demoClass::QEBPromotion_HideMoreButton();
        windDown();
        leaveFor(MainScreen::createScene, 1.0f);
    }
}

}  // namespace game
