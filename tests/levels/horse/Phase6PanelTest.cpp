/*
 * Tests the tool panel of the horse level and the sub panel with tyres and fruits that opens from
 * it. Each test first plays the level up to the step it needs, then taps in and out of turn and
 * looks at which pictures are in the window and how many ticks the checklist has. The later tests
 * hurry the taps on purpose, to show that a panel or plate caught in mid-movement can still be
 * used afterwards.
 */
#include "tests/levels/horse/HorseTest.h"

namespace game::horse {
namespace {

class HorsePanelTest : public HorseTest {
protected:
    /// The numbers of the thumbnails of that kind in the window.
    std::vector<int> thumbnails(const char* kind) const {
        // The result is in rising order, whatever order the pictures are drawn in, and covers the
        // numbers 1 to 9.
        std::vector<int> numbers;
        for (int number = 1; number <= 9; ++number) {
            if (game.shows(format("p6_Panel_%s%d.png", kind, number))) numbers.push_back(number);
        }
        return numbers;
    }

    void open(int toolNumber) {
        game.tapOn(tool(toolNumber));
        game.wait(0.6);
    }

    // Needs the first fruit page open; the wait gives the plate time to slide in.
    void chooseFruit() {
        game.tapOn("p6_Panel_Fruit3.png");
        game.wait(0.6);
    }
};

TEST_F(HorsePanelTest, AToolOutOfTurnOnlyMakesTheOneBeforeItJump) {
    const float restingHeight = game.placeOf(tool(2)).y;
    // The finger stays down. Had tool 3 been picked up, the later move to the centre would bring
    // its picture into view.
    game.down(game.placeOf(tool(3)));
    game.wait(0.15);
    EXPECT_GT(game.placeOf(tool(2)).y, restingHeight + 10);
    game.wait(0.5);
    game.move(kCentre);
    EXPECT_FALSE(game.shows("p6_Use_Item3.png"));
    EXPECT_FALSE(game.shows("Horse_Final.json"));
}

TEST_F(HorsePanelTest, TheTyresHaveThreePagesAndTheChosenOneGoesOnTheCart) {
    playUpTo(Step::Tyres);
    // Wiping the cart and solving the jigsaw are both done by now but share one tick.
    EXPECT_EQ(ticks(), 1);
    open(2);
    EXPECT_THAT(thumbnails("Tyre"), ElementsAre(1, 2, 3));
    // The last page is listed twice because a turn beyond it changes nothing. If the second tap
    // counted, the first turn would already show 7 and 8.
    for (const std::vector<int>& page : {std::vector{4, 5, 6}, {7, 8}, {7, 8}}) {
        game.tapOn("Dressup_Prev_Button.png");
        game.tapOn("Dressup_Prev_Button.png");  // too soon to count
        game.wait(1.1);
        EXPECT_EQ(thumbnails("Tyre"), page);
    }
    game.tapOn("p6_Panel_Tyre8.png");
    // The first tap wins, so tyre 8 has to be on both wheels.
    game.tapOn("p6_Panel_Tyre7.png");  // while the first is in flight
    game.wait(0.5);
    EXPECT_TRUE(game.shows("p6_UpTyre8.png"));
    EXPECT_TRUE(game.shows("p6_DownTyre8.png"));
    closeSubPanel(game);
    EXPECT_EQ(ticks(), 2);
}

TEST_F(HorsePanelTest, ChoosingAFruitCountsAsFeeding) {
    playUpTo(Step::Food);
    open(4);
    game.tapOn("Dressup_Prev_Button.png");
    game.wait(1.1);
    EXPECT_THAT(thumbnails("Fruit"), ElementsAre(6, 7, 8, 9));
    // The fruit is chosen but not offered to the pony, and still brings the fourth tick.
    game.tapOn("p6_Panel_Fruit9.png");
    closeSubPanel(game);
    EXPECT_EQ(ticks(), 4);
}

TEST_F(HorsePanelTest, HurriedTapsLeaveTheSubPanelWhollyClosedAndAbleToOpen) {
    playUpTo(Step::Food);
    for (const bool turnsPage : {false, true}) {
        // The pauses reach from early in the slide, 0.1 seconds, to a panel at rest, 0.6, and are
        // tried with and without a page turn under way.
        for (const double pause : {0.1, 0.15, 0.25, 0.6}) {
            SCOPED_TRACE(testing::Message() << pause << (turnsPage ? " after a page turn" : ""));
            game.tapOn(tool(4));
            if (turnsPage) {
                game.wait(0.6);
                game.tapOn("Dressup_Prev_Button.png");
            }
            game.wait(pause);
            game.tapOn("Dressup_SubPanel_Close.png");
            // Taps whatever is still sliding out. The check is needed because these pictures may
            // have left the window, and a fruit hit on its way out must not bring the plate.
            for (const char* leaving :
                 {"Dressup_SubPanel_Close.png", "p6_Panel_Fruit1.png", "p6_Panel_Fruit6.png"}) {
                if (game.shows(leaving)) game.tapOn(leaving);
            }
            game.wait(1);
            EXPECT_THAT(thumbnails("Fruit"), IsEmpty());
            EXPECT_FALSE(game.shows("p6_Plate.png"));

            open(4);
            // Reopening starts from the first page, even if the panel was closed during a turn to
            // the second.
            EXPECT_THAT(thumbnails("Fruit"), ElementsAre(1, 2, 3, 4, 5));
            EXPECT_NEAR(game.placeOf("Dressup_SubPanel_Close.png").x, 166, 0.1);
            closeSubPanel(game);
        }
    }
}

TEST_F(HorsePanelTest, HoweverThePlateWasSentAwayTheNextFruitBringsItBack) {
    // Held as std::function because two lambdas have different types and could not share the list
    // in the loop below.
    const std::function<void()> feed = [this] { offerFruit(game); };
    const std::function<void()> drop = [this] { game.drag(inWindow({287, 440}), inWindow({600, 100})); };
    playUpTo(Step::Food);
    open(4);
    chooseFruit();
    for (const auto& send : {feed, drop}) {
        // The sub panel is closed at once, shortly after the plate was sent away, or when about
        // two seconds have passed.
        for (const double pause : {0.0, 0.35, 2.05}) {
            SCOPED_TRACE(pause);
            send();
            game.wait(pause);
            closeSubPanel(game);
            game.wait(2);
            EXPECT_FALSE(game.shows("p6_Plate.png"));
            open(4);
            chooseFruit();
            ASSERT_NEAR(game.placeOf("p6_Plate.png").x, 287, 0.1);
        }
    }

    // Here the sub panel stays open, so the new fruit has to call back a plate that is still
    // moving.
    drop();
    game.wait(0.35);
    chooseFruit();  // while the plate is on its way out
    game.wait(1);
    EXPECT_NEAR(game.placeOf("p6_Plate.png").x, 287, 0.1);
}

}  // namespace
}  // namespace game::horse
