/*
 * Runs a timed level from its set-up to its result. The layer, story and top bar are built first,
 * then View_Start sets off the voices, the countdown and the bar together. The bar is the clock:
 * update watches it and, once it is full, compares the derived game's count() with the target to
 * open the won or the failed result.
 */
#include "Classes/levels/timed/SqueezedGame.h"

namespace game {
namespace {

constexpr Colour kScoreColour{35, 90, 10};
constexpr Outline kThinWhiteEdge{.width = 1};

Vec2 onTopBar(int x, int y = 960) { return {x, y + I5_Height}; }

Placement popupPlacement() { return {.at = {0, -I5_Height}, .scale = 1.2f, .z = 1000}; }

}  // namespace

// rules_ is a reference, so the object handed to the constructor has to outlive the layer.
void SqueezedGame::init() {
    RunningPhase = rules_.level;
    addStoryPanel(100000);
    Background = createSprite(*this, rules_.backdrop, kCentre);
    addTopBar();
    squeezeLayer(*Background);
    schedule(&SqueezedGame::update);
}

void SqueezedGame::addTopBar() {
    Btn_Menu = createSprite(*this, "UI_menu.png", onTopBar(55, 970), 100);
    Btn_Next = createSprite(*this, "UI_next.png", kParked, 100);  // only the result popup leads on
    Score_Box = add(Sprite::create("number-panel.png"), {.at = onTopBar(185), .visible = false});
    Score_Label =
        Score_Box->add(Label::create("", scoreStyle(rules_.scoreSize, kScoreColour, kThinWhiteEdge)),
                       {.at = Score_Box->size().centre()});
    showCount();
}

void SqueezedGame::showCount() { Score_Label->setText(format("%d/%d", count(), rules_.target)); }

void SqueezedGame::View_Start() {
    run(speak(rules_.voices));
    startCountdown(rules_.countdown);
    startBar();
    Score_Box->setVisible(true);
}

void SqueezedGame::startBar() {
    Bar_Back = createSprite(*this, "Progress-back.png", onTopBar(460), 100);
    createSprite(*this, "Progress_Star.png", onTopBar(290), 100);
    Bar = Bar_Back->add(ProgressBar::create("Progress-front.png"), {.at = Bar_Back->size().centre()});
    // Play ends barDelay + barSeconds after this call: a delay of 5 and a fill time of 60 give 65
    // seconds.
    Bar->run(sequence(wait(rules_.barDelay), progressTo(100, rules_.barSeconds)));
}

void SqueezedGame::update() {
    // decide() ends the play, so it must come second, where it is reached only with a full bar. It
    // returns true once, which makes later updates stop here.
    if (!isBarFull() || !decide()) return;
    // Reaching the target exactly is a win: with a target of 12, a count of 12 passes and 11
    // fails.
    if (count() < rules_.target) return Try_Again_Called();
    Touch_Method(1.5f);
    scheduleOnce(&SqueezedGame::View_Complete, 1.0f);
}

void SqueezedGame::View_Complete() {
    showResult(true, popupPlacement());
    celebrate();
}

void SqueezedGame::Try_Again_Called() { showResult(false, popupPlacement()); }

void SqueezedGame::checkMenuButton() {
    if (!touched(Btn_Menu) || Btn_Menu->opacity() != kNormal) return;
    // The changed opacity also serves as a latch: the check above turns away further taps while
    // the pulse runs.
    Btn_Menu->setOpacity(kMarked);
    Tap_Sound();
    Btn_Menu->run(sequence(pulse(0.95f), call(this, &SqueezedGame::Replace_Level)));
}

}  // namespace game
