/*
 * Builds the note-tapping screen and decides how a play ends. View_Start() leads to
 * createBubble(), which starts the bubbles and the progress bar, and update() then watches the
 * bar, the wrong taps and idling until finish() shows the result. After that updatePlayAgain()
 * waits for isPhase2PlayAgain, counts down over the old play and replaces the scene. The flag
 * stays up across that change, and the new scene's View_Start() lowers it.
 */
#include "Classes/levels/timed/Phase2_Music.h"

namespace game {
namespace {

constexpr int kTarget = 60;
// The bar fills in 30 seconds, so a step of 15 percent means a test for idling every 4.5 seconds.
constexpr int kCheckpointStep = 15;
constexpr int kWrongTapsAllowed = 2;
constexpr float kCountdownLength = 2.88f;
constexpr Colour kScoreColour{32, 81, 30};
constexpr Colour kPointsColour{255, 255, 255};

Placement onTopBar(Vec2 position) { return {.at = position, .scale = upright(), .z = 100}; }

}  // namespace

void Phase2_Music::init() {
    isTryPopupOpen.lower();
    announceScreen("ZKVD : MusicView");
    RunningPhase = 2;
    particles_ = add(ParticleSetup::create(), {.z = 1000});
    Background = createSprite(*this, "Phase2_Background.png", kCentre);
    Blast = add(Sprite::create("Phase2_Blast.png"), {.at = kParked, .scale = upright(0.7f)});
    addTopBar();
    Points_Label = add(Label::create("+", scoreStyle(45, kPointsColour)), {.at = kParked, .z = 100});
    addStoryPanel(100, scaleY);
}

void Phase2_Music::addTopBar() {
    Btn_Menu = add(Sprite::create("UI_menu.png"), onTopBar({60, 952}));
    Bar_Back = add(Sprite::create("Progress_Bar_Back.png"), onTopBar({486, 959}));
    Bar = add(ProgressBar::create("Progress.png"), onTopBar({486, 959}));
    Bar_Star = add(Sprite::create("Progress_Star.png"), onTopBar({287, 955}));
    Score_Box = add(Sprite::create("Count_Box.png"), onTopBar({183, 954}));
    const TextStyle style = scoreStyle(50, kScoreColour);
    Target_Label = Score_Box->add(Label::create(format(" /%d", kTarget), style), {.at = {84, 30}});
    Score_Label = Score_Box->add(Label::create("00", style), {.at = {35, 30}});
}

void Phase2_Music::View_Start() {
    startCountdown({});
    if (isPhase2PlayAgain) {
        // The scene before this one has already counted down.
        isPhase2PlayAgain = false;
        Countdown->stopActions();
        scheduleOnce(&Phase2_Music::createBubble, 1.0f);
    } else {
        // The voice runs on Score_Box so that leaving can cancel it without stopping the screen's
        // own actions.
        Score_Box->run(speak({0.5f, kCountdownLength, "Let's play some Melodious Music.mp3", 3.54f}));
        scheduleOnce(&Phase2_Music::createBubble, 2.8f);
    }
}

void Phase2_Music::onTouchBegan() {
    if (isCovered()) return;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (!touched(Bubble[lane]) || !carriesNote(lane)) continue;
        popBubble(lane);
        // One touch bursts one bubble; where two overlap, the lower lane wins.
        break;
    }
    if (touched(Btn_Menu) && hasCountedDown()) leaveByMenu();
}

void Phase2_Music::leaveByMenu() {
    Score_Box->stopActions();  // the voices that are still to come
    pressExit(*Btn_Menu, &Phase2_Music::redirLevel);
}

void Phase2_Music::onBackKey() {
    TimedGame::onBackKey();
    // The base class may not leave on this key press, and in that case the voices have to go on.
    if (isLeaving()) Score_Box->stopActions();
}

void Phase2_Music::startProgress() {
    Bar->run(progressTo(100, 30));
    // By the first update() the bar is at about 16.7 percent, past the checkpoint at 15, so a
    // player who has tapped nothing in these 5 seconds loses at once.
    scheduleOnce(&Phase2_Music::startUpdate, 5.0f);
}

// Takes one branch a call, so a play is finished for one reason only. Reaching the target does not
// end it early: the score is compared when the bar is full.
void Phase2_Music::update() {
    if (Bar->percentage() >= static_cast<float>(Checkpoint + kCheckpointStep)) {
        Checkpoint += kCheckpointStep;
        if (!Tapped) checkFail();
        Tapped = false;
    } else if (Wrong_Taps > kWrongTapsAllowed) {
        checkFail();
    } else if (isBarFull()) {
        finish(Score >= kTarget);
    }
}

void Phase2_Music::finish(bool won) {
    // Must come before the result is shown, since bubbles still in flight cost points in
    // missBubble() until the play is decided.
    decide();
    // Only this timer: input is off while a press of the menu button is pending, so that one must go through.
    unschedule(&Phase2_Music::update);
    showResult(won, {.scale = upright(1.2f), .z = 100});
    schedule(&Phase2_Music::updatePlayAgain);
    if (won) particles_->ResetParticle(true, kCentre, 0.3f);
}

void Phase2_Music::updatePlayAgain() {
    if (!isPhase2PlayAgain) return;
    // Stops its own polling first, or the countdown would be started again on the next call.
    unschedule(&Phase2_Music::updatePlayAgain);
    run(sequence(wait(0.3f), SoundAction("Three,Two,One Go.mp3", kCountdownLength)));
    Score_Box->run(sequence(wait(0.3f), SoundAction("3,2,1,GO.mp3", kCountdownLength)));
    startCountdown({});
    scheduleOnce(&Phase2_Music::PlayAgainMusic, 3.0f);
}

void Phase2_Music::PlayAgainMusic() { leaveFor(createScene, 0); }

}  // namespace game
