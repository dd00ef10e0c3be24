/*
 * Plays the countdown, its voices and the result for the timed games, with decided_ making sure
 * that a game is judged once.
 */
#include "Classes/levels/timed/TimedGame.h"

#include "Classes/menus/TryAgain_Popup.h"

namespace game {

void TimedGame::startCountdown(CountdownPauses pauses) {
    // One beat grows a picture to its size, bursts it to twice that, then jumps to endScale, where
    // the next beat starts. Beat 4 grows to 0.75, bursts to 1.5 and ends at 0, which hides the
    // sprite.
    const auto beat = [pauses](int picture, float size, float endScale) {
        return sequence(ImageChange(format("StartScreen_%d.png", picture)), scaleTo(size, 0.4f),
                        wait(pauses.grown), exponentialOut(scaleTo(2 * size, 0.3f)), wait(pauses.burst),
                        scaleTo(endScale, 0));
    };
    // A repeated countdown reuses the sprite, which the last beat left at scale 0, just as a new
    // one starts.
    if (!Countdown) {
        Countdown = add(Sprite::create("StartScreen_1.png"), {.at = kCentre, .scale = 0, .z = 10000});
    }
    Countdown->run(
        sequence(wait(0.3f), beat(1, 1, 0.5f), beat(2, 1, 0.5f), beat(3, 1, 0.5f), beat(4, 0.75f, 0)));
}

Action TimedGame::speak(const Voices& voices) {
    return sequence(wait(voices.delay), SoundAction("3,2,1,GO.mp3", voices.countdownLength), wait(0.3f),
                    SoundAction(voices.line, voices.lineLength));
}

bool TimedGame::decide() {
    if (decided_) return false;
    decided_ = true;
    Bar->stopActions();
    stopSpawning();
    return true;
}

void TimedGame::showResult(bool won, const Placement& placement) {
    // Set before the popup is created, so the outcome is already in place while it is being built.
    viewstatus = won ? 1 : 0;
    add(TryAgain_Popup::create(), placement);
}

TextStyle TimedGame::scoreStyle(float size, Colour colour, Outline outline) {
    return {.font = "ahronbd_0.ttf", .size = size, .colour = colour, .outline = outline};
}

void TimedGame::onBackKey() {
    if (Countdown->hasActions() || skipStory()) return;
    Replace_Level();
}

}  // namespace game
