/*
 * Checks the wheel jigsaw, with each test starting at that step, by dropping pieces near and far
 * from their targets and by leaving the puzzle at awkward moments.
 */
#include "tests/levels/horse/HorseTest.h"

namespace game::horse {
namespace {

class JigsawTest : public HorseTest {
protected:
    JigsawTest() { playUpTo(Step::Jigsaw); }
};

TEST_F(JigsawTest, APieceFitsWithin29AndMakesRoomForTheNext) {
    game.tapOn(tool(2));
    const std::vector<int> first = piecesOnTray(game);
    ASSERT_EQ(first.size(), 4u);

    // The miss is purely horizontal because inWindow leaves x unscaled. At 30.1 the piece goes
    // back to the tray, at 29.9 it fits.
    dropPiece(game, first[0], {30.1f, 0});
    game.wait(0.5);
    EXPECT_EQ(heard("wrong tap6.mp3"), 1);
    EXPECT_EQ(piecesOnTray(game), first);

    dropPiece(game, first[0], {29.9f, 0});
    game.wait(0.5);
    EXPECT_TRUE(game.shows(format("p6_Jigsaw_Use%d.png", first[0])));
    EXPECT_EQ(piecesOnTray(game).size(), 4u);
    EXPECT_THAT(piecesOnTray(game), Not(Contains(first[0])));
}

TEST_F(JigsawTest, ClosingBeforeTheHandBackLeavesTheWheelBroken) {
    game.tapOn(tool(2));
    fitAllPieces(game);
    // solveJigsaw allows 2.5 s for the hand-back, so closing after 0.9 s cuts it off. The puzzle
    // must then be solvable again from the start.
    game.wait(0.9);
    game.tapOn("Dressup_SubPanel_Close.png");
    game.wait(1);
    EXPECT_TRUE(game.shows("p6_UpTyre10.png"));

    solveJigsaw(game);
    EXPECT_FALSE(game.shows("p6_JigsawBack.png"));
    EXPECT_TRUE(game.shows("p6_UpTyre0.png"));
}

TEST_F(JigsawTest, LeavingAsItOpensDoesNotDeadenTheNextVisit) {
    game.tapOn("UI_menu.png");
    game.tapOn(tool(2));
    ASSERT_TRUE(game.shows("p6_JigsawBack.png"));
    game.waitForScene("LevelScreen");

    game.openLevel(6);
    begin(game);
    wipeCart(game);
    EXPECT_EQ(heard("Well Done.mp3"), 2);
}

}  // namespace
}  // namespace game::horse
