/*
 * Plays the map screen through the Driver, checking the route from a tapped picture to its level,
 * the early lock on taps, and the scenery. Times are simulated, so they are checked to within a
 * few frames.
 */
#include "Classes/menus/LevelScreen.h"

#include "tests/GameTest.h"

namespace game {
namespace {

using LevelScreenTest = GameTest;

TEST_F(LevelScreenTest, EachPictureOpensItsLevelAndTheMapAsksForAnAdOnEveryVisit) {
    const char* const scenes[] = {
        "Phase1_ReadyPrincess", "Phase2_Music", "Fruit_Crush_Game",    "Phase4",
        "Dressup_View",         "Phase6",       "Character_Selection", "Phase8_Capture"};
    game.goToMap();
    for (int level = 1; const char* scene : scenes) {
        const double tapped = game.now();
        game.tapOn(format("LevelScreen_level%d.png", level));
        game.waitForScene(scene);
        // The tolerance of 0.04 s is a little over two frames of 1/60 s.
        EXPECT_NEAR(game.now() - tapped, 2.0, 0.04);
        // The counter moves on here, so after level 1 it is 2, which equals the map visits so far:
        // the one in goToMap and the one made below.
        EXPECT_EQ(RunningPhase, level++);

        director().replaceScene(LevelScreen::createScene());
        input().setEnabled(true);
        game.wait(2.1);
        EXPECT_FALSE(isStatingScreen) << "the map tells its story once";
        EXPECT_EQ(game.count("host", "showInterstitialAd"), level);
    }
}

TEST_F(LevelScreenTest, LevelsWaitTwoSecondsButHomeDoesNot) {
    game.goToMap();
    director().replaceScene(LevelScreen::createScene());
    game.wait(1.8);
    // At 1.8 s the picture already shows but its tap is still ignored, so RunningPhase keeps the
    // map's value.
    game.tapOn("LevelScreen_No1.png");
    EXPECT_EQ(RunningPhase, kMapPhase);
    game.tapOn("UI_home.png");
    game.waitForScene("MainScreen", 1.1);
}

TEST_F(LevelScreenTest, ATreeRustlesAndLocksInputForAMoment) {
    game.goToMap();
    game.tapOn("LevelBigTree.png");
    game.wait(1.4);
    EXPECT_FALSE(input().isEnabled());
    game.wait(0.1);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(LevelScreenTest, CloudsGoWhenTheyHaveCrossed) {
    game.goToMap();
    game.wait(60);
    const auto afterAMinute = game.layer<LevelScreen>()->children().size();
    EXPECT_TRUE(game.shows("LevelScreen_cloud.png"));
    game.wait(120);
    // An equal count two minutes later shows that clouds are removed as new ones come; otherwise
    // the layer would keep growing.
    EXPECT_EQ(game.layer<LevelScreen>()->children().size(), afterAMinute);
}

}  // namespace
}  // namespace game
