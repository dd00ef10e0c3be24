#pragma once

#include "Classes/levels/timed/TimedGame.h"

namespace game {

/// The whole frame of the fruit game and the sorting game: a layer squeezed to fit a tall window, with one
/// top bar, that is won by having reached a target when the bar is full. A game adds its rules and its play
/// field.
class SqueezedGame : public TimedGame {
public:
    struct Rules {
        int level;
        const char* backdrop;
        Voices voices;
        CountdownPauses countdown;
        float barDelay;
        float barSeconds;
        int target;
        float scoreSize;
    };

    explicit SqueezedGame(const Rules& rules) : rules_(rules) {}
    void View_Start() override;

protected:
    void init() override;
    void showCount();
    /// Leaves for the map if the latest touch is on the menu button.
    void checkMenuButton();
    /// Opens the failed result.
    void Try_Again_Called();

private:
    virtual int count() const = 0;
    virtual void celebrate() = 0;

    void addTopBar();
    void startBar();
    void update();
    void View_Complete();

    const Rules& rules_;
    Handle<Sprite> Btn_Next;
};

}  // namespace game
