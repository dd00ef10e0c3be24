/*
 * Tests what surrounds the tasks of level 1: the way in and out, the Back key, the checklist and
 * the photo. One fixture starts on the map's side of the story, the other after it. Photos are
 * compared pixel by pixel with the bare background, and the record of host calls tells whether one
 * was handed to the gallery.
 */
#include "Classes/levels/beauty/Phase1_ReadyPrincess.h"
#include "engine/storage/Files.h"
#include "tests/levels/beauty/BeautyCareTest.h"

namespace game {
namespace {

using namespace replay::beauty;

constexpr const char* kSheet = "P1Ready_Check_List.png";
constexpr const char* kFrame = "White_Frame.png";

class BeautyLevelTest : public GameTest {};

TEST_F(BeautyLevelTest, IsPlayedFromTheMapToTheNextLevel) {
    game.openLevel(1);
    replay::playBeautyCare(game);
    EXPECT_EQ(game.count("sound", "Wow I look so Pretty.mp3"), 1);
    // One tick for each of the six lines of the checklist.
    EXPECT_EQ(game.count("sound", "Right Sign.mp3"), 6);
    game.waitForScene("Phase2_Music");
}

TEST_F(BeautyLevelTest, BackClosesWhatIsOpenBeforeItLeaves) {
    game.openLevel(1);
    game.wait(0.2);
    // Pressed while the story is still up, Back must lead into the level and not out of it.
    game.back();
    EXPECT_TRUE(game.shows("Girl.json"));

    for (const auto& [button, overlay] : {std::pair{"UI_camera.png", kFrame}, {"Check_List_1.png", kSheet}}) {
        game.tapOn(button);
        game.wait(2.1);
        ASSERT_TRUE(game.shows(overlay));
        game.tap({60, 952});  // the menu button, which must wait
        game.back();
        game.wait(2.1);
        EXPECT_FALSE(game.shows(overlay));
        EXPECT_EQ(game.scene(), "Phase1_ReadyPrincess");
    }
    // With nothing left open, the same key leaves the level.
    game.back();
    game.waitForScene("LevelScreen");
}

class BeautyShellTest : public BeautyCareTest {
protected:
    void takePhoto() {
        game.tapOn("UI_camera.png");
        game.wait(2.1);
    }

    void savePhoto() {
        game.tapOn("UI_save.png");
        game.wait(2.1);
    }

    // The limit on blue keeps white out: (255, 255, 255) passes the first two tests and fails the
    // third.
    static bool isGold(Colour pixel) { return pixel.red > 220 && pixel.green > 160 && pixel.blue < 130; }
};

TEST_F(BeautyShellTest, TheChecklistTicksWhatIsDoneAndNextWaitsForTheRest) {
    combHair(game);
    brushTeeth(game);
    // The place of Next, which must not lead on while tasks are open.
    game.tap({688, 952});
    game.tapOn("Check_List_1.png");
    game.wait(3);
    // Only the hair is ticked: the teeth have been brushed but not rinsed.
    EXPECT_EQ(shown("checkList_Right.png"), 1);
    EXPECT_LT(distance(game.placeOf("checkList_Right.png"), {314, 542}), 0.01);
    EXPECT_EQ(game.scene(), "Phase1_ReadyPrincess");
}

TEST_F(BeautyShellTest, ATouchBeforeTheLevelIsBuiltDoesNothing) {
    // A story that has been told hands over 0.3 s late, without keeping taps away.
    director().replaceScene(Phase1_ReadyPrincess::createScene());
    game.step();
    // Both must hold for the test to mean anything: taps are let through, and the girl has not
    // been built yet.
    ASSERT_FALSE(isStatingScreen);
    ASSERT_FALSE(game.shows("Girl.json"));
    // Drops earlier sounds, so that a tap sound found below can only come from these touches.
    game.events.clear();
    game.drag(placeOfTool(1), kOnHair, 2);
    for (const Vec2 point : {Vec2{60, 952}, Vec2{160, 952}, Vec2{696, 84}}) game.tap(point);
    game.wait(1);
    EXPECT_TRUE(game.shows("Girl.json"));
    EXPECT_THAT(game.names("sound"), Not(Contains("tap button.mp3")));
    EXPECT_FALSE(game.shows(kSheet));
    EXPECT_FALSE(game.shows(kFrame));
    EXPECT_EQ(game.scene(), "Phase1_ReadyPrincess");
}

TEST_F(BeautyShellTest, ThePhotoShowsHerAsSheIsNowAndNoTools) {
    // Reads the photo afresh at each call. It is there as soon as the photo is taken, before it is
    // saved.
    const auto onCrown = [this] { return game.savedPhoto().at(430, 262); };
    takePhoto();
    EXPECT_FALSE(isGold(onCrown()));
    game.tapOn("UI_close.png");
    game.wait(0.5);

    combHair(game);
    game.wait(4);
    takePhoto();
    EXPECT_TRUE(isGold(onCrown()));
    const Image room = Image::decode(files().read("Phase1_Background.png").value()).value();
    // Rows of a picture count from the top, places in the window from the bottom: the comb at
    // height 812 is in row 1024 - 812 = 212.
    for (const auto& [x, y] : {std::pair{83, 212}, {60, 72}}) {  // behind the comb and the menu button
        EXPECT_EQ(game.savedPhoto().at(x, y), room.at(x, y));
    }

    // Saving replaces the photo by one set in the frame, which is why the crown is found at
    // another spot.
    savePhoto();
    EXPECT_NE(game.savedPhoto().at(10, 10), room.at(10, 10));  // the margin round the frame
    EXPECT_TRUE(isGold(game.savedPhoto().at(410, 394)));       // the same spot of the crown, inside the frame
    EXPECT_EQ(game.count("host", "SaveImageToGallery"), 1);
    EXPECT_FALSE(game.shows(kFrame));
}

TEST_F(BeautyShellTest, APhotoThatCannotBeWrittenDoesNotGoToTheGallery) {
    blockPhotoWrites();
    takePhoto();
    savePhoto();
    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
    EXPECT_EQ(game.count("host", "SaveImageToGallery"), 0);
    // After the failure the level must still answer to touches.
    game.tapOn("UI_menu.png");
    game.waitForScene("LevelScreen");
}

}  // namespace
}  // namespace game
