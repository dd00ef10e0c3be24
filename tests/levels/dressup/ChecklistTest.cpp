/*
 * Tests the checklist of the dress-up level with two of its six categories worn: the timing of the
 * ticks, closing early, and its opening by itself when all six are worn. The checks sit between
 * moments of one running animation, so the waits depend on each other.
 */
#include "tests/levels/dressup/DressupTest.h"

namespace game {
namespace {

class ChecklistTest : public DressupTest {
protected:
    void SetUp() override {
        // Has to come first, as it opens the level. Events are cleared again at the end, because
        // the sound counts must start from zero.
        DressupTest::SetUp();
        wear(game, kCrown, 1);
        wear(game, kEarrings, 1);
        forgetEvents();
    }

    bool isUp() const { return game.shows("Dressup_Checklist.png"); }
};

TEST_F(ChecklistTest, TicksTheDoneLinesOneAfterAnotherAtEveryOpening) {
    for (int opening = 0; opening < 2; ++opening) {
        // No tick at 0.9 s; the two places are then checked at 1.2 s and 1.5 s.
        tapAndWait("Dressup_Checklist_Btn.png", 0.9);
        EXPECT_THAT(showing("Dressup_Right"), IsEmpty());
        game.wait(0.3);
        EXPECT_NEAR(game.placeOf("Dressup_Right.png").x, 563, 1);
        game.wait(0.3);
        EXPECT_NEAR(game.placeOf("Dressup_Right.png").x, 283, 1);
        game.wait(2);
        EXPECT_EQ(showing("Dressup_Right").size(), 2u);

        // Two taps in a row must close it, and sound, only once.
        game.tapOn("Story_Close.png");
        tapAndWait("Story_Close.png", 0.8);
        EXPECT_FALSE(isUp());
        EXPECT_EQ(played("panel close.mp3"), opening + 1);
    }
}

TEST_F(ChecklistTest, NoTickSoundsAfterAnEarlyClose) {
    // Both moments lie before the first tick.
    for (const double delay : {0.4, 0.8}) {
        tapAndWait("Dressup_Checklist_Btn.png", delay);
        game.back();
        game.wait(2);
        EXPECT_FALSE(isUp());
        EXPECT_EQ(played("Right Sign.mp3"), 0) << delay;
    }
}

TEST_F(ChecklistTest, BackJustBeforeItOpensByItselfDoesNotSweepItAway) {
    // With the two from SetUp all six are worn. Back comes just before the list appears, which
    // must still end up in the middle of the window, at 384 of 768.
    for (const Category category : {kDress, kGloves, kShoes, kNecklace}) wear(game, category, 1);
    game.wait(0.6);
    game.back();
    game.wait(3);
    EXPECT_NEAR(game.placeOf("Dressup_Checklist.png").x, 384, 1);
    EXPECT_EQ(showing("Dressup_Right").size(), 6u);
}

}  // namespace
}  // namespace game
