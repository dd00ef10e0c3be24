#include "Classes/menus/LevelScreen.h"

#include "tests/GameTest.h"

namespace game {
namespace {

using LevelScreenTest = GameTest;

TEST_F(LevelScreenTest, CloudsGoWhenTheyHaveCrossed) {
    game.goToMap();
    game.wait(60);
    const auto afterAMinute = game.layer<LevelScreen>()->children().size();
    EXPECT_TRUE(game.shows("LevelScreen_cloud.png"));
    game.wait(120);
    EXPECT_EQ(game.layer<LevelScreen>()->children().size(), afterAMinute);
}

}  // namespace
}  // namespace game
