/*
 * Builds the card that ends a game and carries out the button chosen on it. viewstatus picks the
 * Look and is also part of two picture names. A tap goes through press, which locks the card and
 * leaves 0.5 s for the tap effect before the action runs. Replay builds the same level again,
 * except for the music level, where the card only sets a flag and removes itself.
 */
#include "Classes/menus/TryAgain_Popup.h"

#include "Classes/frame/Language.h"
#include "Classes/menus/LevelChain.h"
#include "Classes/menus/LevelScreen.h"

namespace game {
namespace {

constexpr int kMusicLevel = 2;

// What differs between the two outcomes. The title has two positions, since English shows a
// picture and other languages a wrapped label.
struct Look {
    const char* voice;
    float voiceSeconds;
    Vec2 englishTitle;
    const char* titleKey;
    Vec2 translatedTitle;
    const char* replayPicture;
    Vec2 replay;
    const char* mapPicture;
    Vec2 map;
};

constexpr Look kWon{.voice = "Congratulations.mp3",
                    .voiceSeconds = 2.0f,
                    .englishTitle = {402, 596},
                    .titleKey = "Congratulation!",
                    .translatedTitle = {385, 600},
                    .replayPicture = "TryAgain_Replay.png",
                    .replay = {230, 510},
                    .mapPicture = "thanks-button.png",
                    .map = {403, 510}};

constexpr Look kFailed{.voice = "Play Again.mp3",
                       .voiceSeconds = 1.36f,
                       .englishTitle = {412, 675},
                       .titleKey = "Play Again?",
                       .translatedTitle = {385, 700},
                       .replayPicture = "playagain_button1.png",
                       .replay = {310, 533},
                       .mapPicture = "playagain_button0.png",
                       .map = {501, 533}};

void addTranslation(Node& parent, const char* key, Vec2 position, Colour colour, float width) {
    const std::string text = QebMultiLanguageString(key);
    const auto label = parent.add(Label::create(text, translatedTextStyle(40)), {.at = position});
    label->setColour(colour);
    label->wrapText(width);
}

void addTitle(Node& panel, const Look& look) {
    if (LanguageID == kEnglish) {
        createSprite(panel, format("playagain_play-again%d.png", viewstatus), look.englishTitle);
    } else {
        addTranslation(panel, look.titleKey, look.translatedTitle, {232, 71, 168}, 270);
    }
}

void addThanks(Node& button) {
    if (LanguageID == kEnglish) {
        createSprite(button, "thanks.png", button.size().centre());
    } else {
        addTranslation(button, "Thanks! - 2", button.size().centre(), {133, 70, 254}, 170);
    }
}

}  // namespace

void TryAgain_Popup::init() {
    isTryPopupOpen.raise(*this);
    hidePromotions();
    dimSheet_ = add(Sprite::create("checklist_black-back.png"), {.at = kCentre, .scale = 1.3f});
    dimSheet_->run(wait(1.0f));  // taps are ignored while the sheet is busy
    Create_PlayArea();
}

void TryAgain_Popup::Create_PlayArea() {
    const bool won = viewstatus == 1;
    const Look& look = won ? kWon : kFailed;
    const auto panel = add(Layer::create(), {.at = {768, 0}});
    // The panel comes to rest at {0, 0}, where its space matches the layer's, in which touches are
    // tested. The 1 s lock outlasts this 0.4 s slide.
    panel->run(backOut(moveTo({0, 0}, 0.4f)));
    run(SoundAction("panel open.mp3", 0.39f));
    // The voice starts as the panel arrives, and SoundAction cuts it at voiceSeconds: after a win
    // it has from 0.4 s to 2.4 s.
    run(sequence(wait(0.4f), SoundAction(look.voice, look.voiceSeconds)));

    createSprite(*panel, format("congrates_bg%d.png", viewstatus), {402, 589});
    addTitle(*panel, look);
    replayButton_ = createSprite(*panel, look.replayPicture, look.replay);
    // After a loss the button is still made, at scale 0: onTouchBegan may ask it for its box
    // either way, so the handle must be set.
    nextButton_ = panel->add(Sprite::create("TryAgain_Next.png"), {.at = {575, 510}, .scale = won ? 1 : 0});
    mapButton_ = createSprite(*panel, look.mapPicture, look.map);
    if (won) addThanks(*mapButton_);
}

void TryAgain_Popup::onTouchBegan() {
    if (dimSheet_->hasActions()) return;
    if (touched(replayButton_)) {
        Touch_Disable();
        press(*replayButton_, &TryAgain_Popup::Replace_Screen);
    } else if (touched(mapButton_)) {
        press(*mapButton_, &TryAgain_Popup::RemoveObject);
    } else if (touched(nextButton_)) {
        press(*nextButton_, &TryAgain_Popup::Next_Screen);
    }
}

void TryAgain_Popup::press(Node& button, void (TryAgain_Popup::*action)()) {
    Tap_Sound();
    TapEffect(button);
    // The lock outlasts the 0.5 s timer, so a second tap cannot schedule another action.
    dimSheet_->run(wait(3.0f));
    scheduleOnce(action, 0.5f);
}

void TryAgain_Popup::Replace_Screen() {
    isTryPopupOpen.lower();
    if (RunningPhase == kMusicLevel) {
        isPhase2PlayAgain = true;  // the music game counts down again, and then replaces itself
        removeFromParent();
    } else {
        leaveFor([] { return createLevelScene(RunningPhase); }, 1.0f);
    }
}

void TryAgain_Popup::RemoveObject() { leaveFor(LevelScreen::createScene, 1.0f); }

void TryAgain_Popup::Next_Screen() {
    isTryPopupOpen.lower();
    // The step is made inside the factory, so RunningPhase moves on only if leaveFor goes ahead:
    // from 3 it becomes 4, and level 4 is built.
    leaveFor([] { return createLevelScene(++RunningPhase); }, 1.0f);
}

}  // namespace game
