/*
 * Plays the whole game once and then checks, from the recorded events, that the scenes came in the
 * right order and that a photo was saved.
 */
#include "tests/whole/PlayThrough.h"

#include "tests/GameTest.h"

namespace game {
namespace {

using WholeGameTest = GameTest;

TEST_F(WholeGameTest, PlaysFromTheSplashThroughAllEightLevelsToTheSavedPhoto) {
    replay::playThrough(game);

    std::vector<std::string> scenes = game.names("scene");
    // Transitions are recorded as scenes too; without them the list holds just the places visited.
    std::erase(scenes, "RoundFadeTransition");
    EXPECT_THAT(scenes,
                testing::ElementsAreArray(
                    {"SplashActivity", "MainScreen", "LevelScreen", "Phase1_ReadyPrincess", "Phase2_Music",
                     "Fruit_Crush_Game", "Phase4", "Dressup_View", "Phase6", "Character_Selection",
                     "Phase7_MenDressup", "Phase8_Capture", "LevelScreen", "MainScreen"}));
    // The save must come after the photo scene was entered, not merely at some time in the run.
    EXPECT_GT(game.last("host", "SaveImageToGallery").time, game.last("scene", "Phase8_Capture").time);
    EXPECT_EQ(game.savedPhoto().width, 768);
}

}  // namespace
}  // namespace game
