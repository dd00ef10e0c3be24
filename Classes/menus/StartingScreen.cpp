/*
 * Slides a story card in, reads it aloud and hands control back to the screen under it. A new
 * story closes by timer or by a tap on the close button. Both go through view_complete, which
 * slides the card out, to view_complete1, which marks the story as told, starts the parent and
 * removes the card.
 */
#include "Classes/menus/StartingScreen.h"

#include "Classes/frame/Language.h"

namespace game {
namespace {

// By phase: how long the card stays, which is how long its story takes to tell.
constexpr float kStorySeconds[kMapPhase + 1] = {0, 6.38f, 6.96f, 8.61f, 7.00f, 6.92f, 6.52f, 8.38f, 0, 4.97f};

constexpr Vec2 kOffScreen{968, 0};
constexpr Colour kTextTint{215, 240, 255};

void showMoreGamesOnMap() {
    if (RunningPhase == kMapPhase) demoClass::QEBPromotion_ShowMoreButton();
}

}  // namespace

void StartingScreen::init() {
    hidePromotions();
    demoClass::QEBPromotion_HideMoreButton();
    // True here means already told. The hand-off waits because init runs before the card is added
    // to its parent, which view_complete1 needs.
    if (IsFirstTimeStory[RunningPhase]) {
        scheduleOnce(&StartingScreen::view_complete1, 0.3f);
    } else {
        Create_PlayArea();
    }
}

void StartingScreen::Create_PlayArea() {
    isStatingScreen.raise(*this);
    dimmer_ = add(Sprite::create("checklist_black-back.png"), {.at = kCentre, .scale = 1.3f});
    dimmer_->run(wait(0.8f));  // taps are ignored while the dimmer is busy
    // The slide waits 0.5 s and moves for 0.3 s, so voice and taps both begin at 0.8 s, when the
    // card is in place.
    scheduleOnce(&StartingScreen::Start_Vocal, 0.8f);

    slide_ = add(Layer::create(), {.at = kOffScreen});
    slide_->run(sequence(wait(0.5f), backOut(moveTo({0, 0}, 0.3f))));
    run(sequence(wait(0.5f), SoundAction("panel open.mp3", 0.39f)));
    createSprite(*slide_, format("Starting_Story_Back%d.png", RunningPhase), {384, 612});
    closeButton_ = createSprite(*slide_, "Story_Close.png", {128, 765});
    addText();
    scheduleOnce(&StartingScreen::view_complete, kStorySeconds[RunningPhase]);
}

void StartingScreen::addText() {
    const std::string story = QebMultiLanguageString(format("Story_%d", RunningPhase));
    TextStyle style = translatedTextStyle(22);
    style.box = {490, 120};
    Vec2 position{385, 405};
    if (LanguageID == kEnglish) {
        style = {.font = "aparajb_0.ttf", .size = 28, .outline = {{19, 156, 235}, 2}, .box = {{420, 110}}};
        position = {389, 413};
    }
    slide_->add(Label::create(story, style), {.at = position})->setColour(kTextTint);
}

void StartingScreen::Start_Vocal() { audio().playEffect(format("Story %d.mp3", RunningPhase)); }

void StartingScreen::onTouchBegan() {
    if (dimmer_->hasActions() || !touched(closeButton_)) return;
    audio().stopAllEffects();
    TapEffect(*closeButton_);
    Tap_Sound();
    islevelstory = false;
    dimmer_->run(wait(2.0f));
    showMoreGamesOnMap();
    // The tap's own timer takes the place of the story's: tapped 3 s into phase 1, the card closes
    // at 3.4 s instead of 6.38 s.
    unschedule(&StartingScreen::view_complete);
    scheduleOnce(&StartingScreen::view_complete, 0.4f);
}

void StartingScreen::view_complete() {
    run(SoundAction("panel close.mp3", 0.57f));
    slide_->run(backIn(moveTo(kOffScreen, 0.2f)));
    dimmer_->run(sequence(wait(0.2f), place(kParked)));
    if (RunningPhase == 1) return view_complete1();
    scheduleOnce(&StartingScreen::view_complete1, 0.25f);
    showMoreGamesOnMap();
}

void StartingScreen::view_complete1() {
    isStatingScreen.lower();
    IsFirstTimeStory[RunningPhase] = true;
    islevelstory = false;
    // The parent is started while parent() still finds it, so before the card is removed, and
    // after the flag is lowered and the story marked as told.
    if (auto* screen = dynamic_cast<SceneLayer*>(parent())) screen->View_Start();
    removeFromParent();
}

}  // namespace game
