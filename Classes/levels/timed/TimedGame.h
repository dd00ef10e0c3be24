#pragma once

#include "Classes/menus/SceneLayer.h"

namespace game {

/// What the three timed games have in common: the countdown and its voices, the bar and the score, the result
/// popup and the Back key. Each game is the layer of a scene of its own, and lays these out in its own way.
class TimedGame : public SceneLayer {
protected:
    /// How long each countdown picture rests after it has grown, and after it has burst.
    struct CountdownPauses {
        float grown = 0.02f;
        float burst = 0.01f;
    };
    /// The spoken countdown and the line that follows it, in seconds.
    struct Voices {
        float delay;
        float countdownLength;
        const char* line;
        float lineLength;
    };

    /// Shows 3, 2, 1, GO, from the beginning.
    void startCountdown(CountdownPauses pauses);
    static Action speak(const Voices& voices);
    bool hasCountedDown() const { return Countdown && !Countdown->hasActions(); }
    bool isBarFull() const { return Bar->percentage() >= 100; }
    /// While a story or a result is up, neither the play field nor the menu button reacts.
    static bool isCovered() { return isStatingScreen || isTryPopupOpen; }

    /// Ends the play and freezes the bar. Only the first call returns true, so there is one result.
    bool decide();
    bool isDecided() const { return decided_; }
    void showResult(bool won, const Placement& placement);

    static TextStyle scoreStyle(float size, Colour colour, Outline outline = {});

    void onBackKey() override;

    Handle<Sprite> Background;
    Handle<Sprite> Btn_Menu;
    Handle<Sprite> Score_Box;
    Handle<Label> Score_Label;
    Handle<Sprite> Bar_Back;
    Handle<ProgressBar> Bar;

    Handle<Sprite> Countdown;

private:
    /// Stops whatever sends new things into the play.
    virtual void stopSpawning() {}

    bool decided_ = false;
};

}  // namespace game
