/*
 * Tests the sliding sub panel on its own and inside the wardrobe. The first part puts a panel into
 * a bare scene that never holds taps back, showers it with random taps and checks that it comes to
 * rest fully open or fully gone, for both ways of bringing in the first page. The second part
 * repeats two particular cases in the real level, where the level's own handling of taps takes
 * part.
 */
#include "Classes/levels/dressup/SubPanel.h"

#include <random>

#include "tests/levels/dressup/DressupTest.h"

namespace game {
namespace {

// Where the buttons stand when the panel is open. The scene builds them one kTravel away, in their
// closed places.
constexpr Vec2 kClose{172, 882}, kPageDown{83, 62}, kPageUp{83, 878};
constexpr float kThumbnailScale = 0.8f;

/// A scene with no tap locks at all. A tap on its right half opens one of two shelves.
template <bool kCarriesFirstPage>
class Unguarded : public Screen<Unguarded<kCarriesFirstPage>> {
public:
    SubPanel panel;

private:
    void init() override {
        panel.build(*this, {.panel = {-211, 472},
                            .closeButton = kClose - SubPanel::kTravel,
                            .pageDown = kPageDown - SubPanel::kTravel,
                            .pageUp = kPageUp - SubPanel::kTravel,
                            .inSound = "panel open.mp3",
                            .outSound = "panel close.mp3",
                            .carriesFirstPage = kCarriesFirstPage,
                            .onClose = [this](MenuItem&) { panel.close(); },
                            .onPageButton = [this](MenuItem& sender) { panel.turnPage(sender); }});
        const auto pick = [this](MenuItem& sender) {
            panel.calmThumbnails();
            sender.run(pulse(0.7f, kThumbnailScale));
        };
        // The thumbnails wait at x -211, outside the window, and come to rest at 89, where the
        // test looks for them.
        const std::vector<Vec2> page{{-211, 700}, {-211, 300}};
        panel.addShelf(0, {"Dressup_Thumb_Crown", {page, page, page}, kThumbnailScale}, pick);
        panel.addShelf(1, {"Dressup_Thumb_Shoes", {page, page}, kThumbnailScale, true}, pick);
    }

    void onTouchBegan() override {
        // The left half is left to the panel's own buttons. The this-> is needed because the base
        // class depends on the template parameter.
        if (this->Touch_Point.x < kCentre.x || panel.isOpen()) return;
        // The comparison gives 0 or 1: a tap in the upper half opens the shoes, one in the lower
        // half the crowns.
        const int shelf = this->Touch_Point.y > kCentre.y;
        // A panel that is still sliding out counts as closed but is on screen, and has to be
        // turned round instead of opened afresh.
        panel.isOnScreen() ? panel.reopen(shelf) : panel.open(shelf);
    }
};

template <class Layer>
class SubPanelTest : public GameTest {};
using BothEntrances = testing::Types<Unguarded<true>, Unguarded<false>>;
TYPED_TEST_SUITE(SubPanelTest, BothEntrances);

TYPED_TEST(SubPanelTest, ComesToRestWhollyOpenOrWhollyClosedHoweverFastTheTaps) {
    Driver& game = this->game;
    director().replaceScene(TypeParam::createScene());
    game.step();
    input().setEnabled(true);

    // Two places that open a shelf, the three buttons and the two thumbnails.
    constexpr Vec2 kTargets[] = {{600, 200}, {600, 800}, kClose, kPageDown, kPageUp, {89, 700}, {89, 300}};
    // The fixed seed lets a failing round be repeated.
    std::mt19937 chance{1};
    int timesOpen = 0;
    for (int round = 0; round < 300; ++round) {
        for (int tap = 0; tap < 8; ++tap) {
            game.tap(kTargets[chance() % std::size(kTargets)]);
            // About half of the waits are zero, so taps pile up in one frame; the rest last up to
            // 14 frames.
            game.wait(chance() % 2 * (chance() % 15) * Driver::kFrame);
        }
        game.wait(1.2);

        SCOPED_TRACE(round);
        const bool open = game.layer<TypeParam>()->panel.isOpen();
        const std::vector<replay::Shown> shown = game.nodes();
        // A seventh node would be a page left behind, and anything between 0 and 6 a panel stuck
        // halfway. The order matters too: the panel is first and the thumbnails are last.
        ASSERT_EQ(shown.size(), open ? 6u : 0u) << "the panel, three buttons and two thumbnails";
        if (!open) continue;
        ++timesOpen;
        ASSERT_NEAR(game.placeOf("Dressup_SubPanel_Close.png").x, kClose.x, 0.1);
        ASSERT_NEAR(game.placeOf("Dressup_Prev_Button.png").x, kPageDown.x, 0.1);
        for (const replay::Shown& each : {shown[0], shown[4], shown[5]})
            ASSERT_NEAR(each.box.centre().x, 89, 0.1);
        // A thumbnail may have been pulsing when it was calmed or carried off, and must be back at
        // its own size.
        for (const replay::Shown& each : {shown[4], shown[5]})
            ASSERT_NEAR(each.node->scale().x, kThumbnailScale, 0.001);
    }
    // Guards against an empty success: at least a tenth of the 300 rounds must end open and a
    // tenth closed.
    EXPECT_GT(timesOpen, 30);
    EXPECT_LT(timesOpen, 270);
}

using WardrobeTest = DressupTest;

TEST_F(WardrobeTest, OpensAgainAfterADoubleTapOnCloseDuringAPageTurn) {
    openCategory(game, kDress);
    // Remembered while the panel is at rest, for the tap during the page turn and for the
    // comparison after reopening.
    const Vec2 close = game.placeOf("Dressup_SubPanel_Close.png");
    game.tapOn("Dressup_Prev_Button.png");
    game.tap(close);
    tapAndWait("Dressup_SubPanel_Close.png", 1.1);
    EXPECT_THAT(showing("Dressup_Thum"), IsEmpty());

    openCategory(game, kDress);
    EXPECT_LT(distance(game.placeOf("Dressup_SubPanel_Close.png"), close), 0.1f);
    EXPECT_THAT(showing("Dressup_Thum"),
                ElementsAre(thumbnailOf(kDress, 1), thumbnailOf(kDress, 2), thumbnailOf(kDress, 3)));
}

TEST_F(WardrobeTest, EarringSixteenStandsBesideTheColumnAndTakesNoTapBeyondItsTile) {
    openCategory(game, kEarrings);
    // Five turns at three earrings a page lead to the sixth page, which begins with 5 * 3 + 1 =
    // 16.
    for (int page = 1; page < 6; ++page) tapAndWait("Dressup_Prev_Button.png", 1.1);
    const Rect tile = game.find(thumbnailOf(kEarrings, 16)).value().box;
    EXPECT_NEAR(tile.centre().x, 185, 0.5);

    // At x 340 this is 155 units from the middle of the tile.
    game.tap({340, tile.centre().y});  // over her arm, well right of the tile
    game.wait(0.5);
    EXPECT_EQ(Selected_Earring, 0);
    game.tap(tile.centre());
    game.wait(0.35);
    EXPECT_EQ(Selected_Earring, 16);
}

}  // namespace
}  // namespace game
