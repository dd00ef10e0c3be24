/*
 * Plays level 6 through simulated touches and checks which pictures show and which sounds were
 * heard after chosen waits. The GameTest cases open the level themselves or stay on the home
 * screen, while the HorseTest cases use the tools straight away, several after playUpTo has
 * brought them to a later step. The waits matter as much as the taps: several checks fall on
 * purpose inside an animation, when a touch must be ignored.
 */
#include "tests/levels/horse/HorseTest.h"

namespace game::horse {
namespace {

using HorseLevelTest = GameTest;
using HorseSceneTest = HorseTest;

TEST_F(HorseLevelTest, PlaysFromTheMapToThePrinceChoice) {
    game.openLevel(6);
    playHorse(game);
    EXPECT_EQ(game.count("sound", "Right Sign.mp3"), 5);
    game.waitForScene("Character_Selection");
}

TEST_F(HorseLevelTest, BackSkipsTheStoryAndStartsTheIntro) {
    game.openLevel(6);
    game.wait(0.5);
    game.back();
    // At 1.8 s after Back the line has been spoken but the first tool is not in yet; at 3.0 s it
    // stands at x 87, which is why begin waits 3 s too.
    game.wait(1.8);
    EXPECT_EQ(game.count("sound", "Let's Repair it.mp3"), 1);
    EXPECT_FALSE(game.shows(tool(1)));
    game.wait(1.2);
    EXPECT_NEAR(game.placeOf(tool(1)).x, 87, 0.1);
}

TEST_F(HorseLevelTest, ThePonyIsGroomedOnTheHomeScreen) {
    game.wait(4);
    const auto& pony = dynamic_cast<Skeleton&>(*game.find("Horse_Final.json").value().node);
    for (const char* slot :
         {"1", "2", "3", "4", "Hair_Removeble", "hair_sideview_Removeble", "Tail_hair_Removeble"}) {
        EXPECT_EQ(pony.slotAlpha(slot), 0) << slot;
    }
}

TEST_F(HorseSceneTest, BackClosesWhatIsOpenBeforeItLeaves) {
    wipeCart(game);
    for (const auto& [button, overlay] :
         {std::pair<std::string, std::string>{"UI_camera.png", "White_Frame.png"},
          {"p6_Checklist_Btn.png", "p6_Checklist.png"},
          {tool(2), "p6_JigsawBack.png"}}) {
        // With the cart wiped, tool 2 opens the jigsaw, the third overlay in the table. The
        // assertions stop the test early because the remaining pairs mean nothing once the level
        // has been left.
        game.tapOn(button);
        game.wait(2);
        ASSERT_TRUE(game.shows(overlay));
        game.back();
        game.wait(1);
        EXPECT_FALSE(game.shows(overlay));
        ASSERT_EQ(game.scene(), "Phase6");
    }
    game.back();
    game.waitForScene("LevelScreen", 2);
}

TEST_F(HorseSceneTest, NextComesOnlyAtTheEndAndBackCannotCutTheCelebrationShort) {
    playUpTo(Step::Shower);
    EXPECT_FALSE(game.shows("UI_next.png"));
    showerHorse(game);
    // Back comes right after the last mud has gone. It must neither leave nor free the tools: 1.2
    // s later a press on tool 5 still puts nothing in the hand, and by 3.2 s the checklist is
    // open.
    game.back();
    game.wait(1.2);
    game.down(game.placeOf(tool(5)));
    EXPECT_FALSE(game.shows("p6_Use_Item5.png"));
    game.wait(2);
    EXPECT_TRUE(game.shows("p6_Checklist.png"));
    EXPECT_TRUE(game.shows("UI_next.png"));
}

TEST_F(HorseSceneTest, NoToolIsLeftInTheHandUnderAChecklistThatOpensAfterADoubleBack) {
    game.tapOn("p6_Checklist_Btn.png");
    game.wait(1);
    game.back();
    game.wait(0.5);
    game.back();  // this second closing lifts the block while the button below is still being pressed
    game.wait(0.55);
    game.tapOn("p6_Checklist_Btn.png");
    game.wait(0.15);
    game.down(game.placeOf(tool(1)));
    game.wait(0.5);
    game.up(kCentre);
    game.wait(0.5);
    EXPECT_TRUE(game.shows("p6_Checklist.png"));
    EXPECT_FALSE(game.shows("p6_Use_Item1.png"));
    // rinse waits for this button to return as the sign that the shower is finished, so seeing it
    // here confirms that no tool is held.
    EXPECT_TRUE(game.shows("UI_menu.png"));
}

TEST_F(HorseSceneTest, ThePhotoFrameTakesItsTapsOverAnOpenSubPanel) {
    playUpTo(Step::Tyres);
    game.tapOn(tool(2));
    game.tapOn("UI_camera.png");
    game.wait(1);
    // The tyre is tapped while the frame lies over its panel. The frame has to close by its own
    // button and the wheel has to stay p6_UpTyre0.png, the picture left by the jigsaw.
    game.tapOn("p6_Panel_Tyre2.png");
    game.tap(game.placeOf("UI_close.png") + Vec2{-20, 30});
    game.wait(1);
    EXPECT_FALSE(game.shows("White_Frame.png"));
    EXPECT_TRUE(game.shows("p6_UpTyre0.png"));
}

TEST_F(HorseSceneTest, OnlyAPhotoThatWasWrittenGoesToTheGallery) {
    const auto takeAndSave = [this] {
        game.tapOn("UI_camera.png");
        game.wait(1);
        game.tapOn("UI_save.png");
        game.wait(1);
    };
    takeAndSave();
    EXPECT_EQ(game.count("host", "SaveImageToGallery"), 1);
    EXPECT_TRUE(game.shows(tool(1)));

    blockPhotoWrites();
    takeAndSave();
    // The count runs on from the first photo, so 1 means that the second was not sent.
    EXPECT_EQ(game.count("host", "SaveImageToGallery"), 1);
    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
}

}  // namespace
}  // namespace game::horse
