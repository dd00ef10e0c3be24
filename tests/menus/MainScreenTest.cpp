/*
 * Plays the home screen as a user would and checks its intro timing, sound switches, sharing, Back
 * key and language picker. The fixture starts each test when the home screen begins, and
 * sitThroughIntro then passes the intro and forgets what was recorded, so later counts start from
 * zero. Tests of the picker come back from the map first, through openLanguagePicker. The last
 * test leaves the fixture aside because it launches the game twice.
 */
#include "tests/GameTest.h"

namespace game {
namespace {

constexpr const char* kTitleVoice = "Zirvel Princess Plendo Druvane.mp3";

/// The language button can be reached only on a home screen entered from the map, before it flies away.
void openLanguagePicker(Driver& game) {
    game.goToMap();
    game.back();
    game.waitForScene("MainScreen");
    game.tapOn("UI_multi.png");
    // The first tap comes on the frame the fade ends, and the same tap has to work 2.1 s later.
    EXPECT_FALSE(isMultiLanguagePopupOpen) << "the screen is still busy";
    game.wait(2.1);
    game.tap({150, 650});
    EXPECT_FALSE(isMultiLanguagePopupOpen) << "the pony's head is no part of the button";
    game.tapOn("UI_multi.png");
    EXPECT_TRUE(isMultiLanguagePopupOpen);
}

class MainScreenTest : public GameTest {
protected:
    MainScreenTest() { game.waitForScene("MainScreen"); }
    void sitThroughIntro() {
        // Six seconds is past the five in which the Play button ignores taps.
        game.wait(6);
        game.events.clear();
    }
};

TEST_F(MainScreenTest, TheIntroRunsOnTimeAndTakesNoTapBeforeFiveSeconds) {
    const double start = game.now();
    game.wait(4.9);
    game.tapOn("MN_playBtn.png");
    // Had the tap at 4.9 s counted, the scene would have begun to change 0.4 s later, before this
    // wait ends.
    game.wait(0.5);
    EXPECT_EQ(game.scene(), "MainScreen");
    EXPECT_NEAR(game.last("sound", kTitleVoice).time - start, 1.0, 0.02);
    EXPECT_NEAR(game.last("music", "main screen.mp3").time - start, 2.0, 0.02);
    EXPECT_NEAR(game.last("sound", "horse_neigh.mp3").time - start, 2.3, 0.02);
    EXPECT_TRUE(game.shows("title.png") && !game.shows("MN_titleBoard.png") && !game.shows("UI_multi.png"));

    const double tapped = game.now();
    game.tapOn("MN_playBtn.png");
    game.waitForScene("LevelScreen");
    // The delay after the tap is 0.4 s and the fade takes 1.5 s, so the map arrives after 1.9 s.
    EXPECT_NEAR(game.now() - tapped, 0.4 + 1.5, 0.04);
}

TEST_F(MainScreenTest, TheCastAndTheTitleAnswerATapButNotAgainUntilTheyAreDone) {
    sitThroughIntro();
    // Taps a point in the cast and then the title, and returns how often each has sounded since
    // the events were cleared.
    const auto tapBoth = [this] {
        game.tap({100, 400});
        game.tapOn("title.png");
        return std::pair{game.count("sound", "horse_neigh.mp3"), game.count("sound", kTitleVoice)};
    };
    EXPECT_EQ(tapBoth(), std::pair(1, 1));
    game.wait(2.5);
    // Counts that stay at 1 show the second round was ignored. One second later both answer again,
    // so the lock ends between about 2.5 and 3.5 s.
    EXPECT_EQ(tapBoth(), std::pair(1, 1));
    game.wait(1);
    EXPECT_EQ(tapBoth(), std::pair(2, 2));
}

TEST_F(MainScreenTest, TheSoundSwitchesHoldForTheRunButTheClothesDoNot) {
    sitThroughIntro();
    game.tapOn("Main_sound.png");
    EXPECT_EQ(std::pair(audio().musicVolume(), audio().effectsVolume()), std::pair(0.0f, 1.0f));
    game.tapOn("UI_micon.png");
    game.goToMap();
    // Gives the four choices the same value, so the check below tells which ones the home screen
    // resets: the first three change and WhichCharacter keeps its 3.
    Selected_Dress = SelectedCoat = SelectedShirt = WhichCharacter = 3;
    game.back();
    game.wait(6);
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);
    EXPECT_THAT((std::array{Selected_Dress, SelectedCoat, SelectedShirt, WhichCharacter}),
                ElementsAre(0, 0, 7, 3));

    game.tapOn("Main_sound.png");
    game.tapOn("UI_micof.png");
    // A sum of 2 means music and effects are both back at 1, just as the sum of 0 above meant both
    // were off.
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 2);
    EXPECT_TRUE(game.shows("UI_micon.png"));
}

TEST_F(MainScreenTest, FromTheMapTheSideButtonsStillWaitForFiveSeconds) {
    game.goToMap();
    game.back();
    game.waitForScene("MainScreen");  // the fade is over, so input is on
    game.wait(3.7);
    game.tapOn("Main_sound.png");
    game.tapOn("UI_micon.png");
    // The flags are still 1, so both taps were ignored. Those taps take four frames, so the next
    // pair comes about 4.2 s after the fade.
    EXPECT_EQ(std::pair(music, effects), std::pair(1, 1));
    game.wait(0.4);
    game.tapOn("Main_sound.png");
    game.tapOn("UI_micon.png");
    EXPECT_EQ(std::pair(music, effects), std::pair(0, 0));
}

TEST_F(MainScreenTest, ShareWritesTheWholeScreenWithoutButtonsAndLocksItForThreeSeconds) {
    sitThroughIntro();
    // A point on the Play button but off its centre. The photo should show something else here,
    // because buttons are left out of it.
    const Vec2 play = game.placeOf("MN_playBtn.png") + Vec2{-40, 0};
    const Vec2 ground{384, 20};
    // Both colours are taken before ScaleMyView is called, so the photo is compared with the
    // screen as it was before that.
    const Colour playColour = game.pixelAt(play);
    const Colour groundColour = game.pixelAt(ground);
    game.native("ScaleMyView", "79");
    game.wait(1);
    game.tapOn("UI_share.png");

    EXPECT_EQ(game.last("host", "SaveImageAndroidJNI").argument, "Image_Save.png");
    const Image photo = game.savedPhoto();
    ASSERT_EQ(std::pair(photo.width, photo.height), std::pair(768, 1024));
    const auto difference = [&photo](Vec2 point, Colour colour) {
        // Image rows count down from the top while points count up from the bottom, so the ground
        // point at y = 20 is read from row 1003.
        const Colour saved = photo.at(static_cast<int>(point.x), 1023 - static_cast<int>(point.y));
        return std::abs(saved.red - colour.red) + std::abs(saved.green - colour.green) +
               std::abs(saved.blue - colour.blue);
    };
    EXPECT_GT(difference(play, playColour), 90);
    // The limit covers the three channels together, 15 each on average, which allows for small
    // differences between the two renderings.
    EXPECT_LT(difference(ground, groundColour), 45) << "no strip is left for the banner";

    game.wait(2.7);
    // Three taps take six frames, or 0.1 s, so the last one still falls within the three seconds
    // of the lock.
    for (const char* button : {"UI_share.png", "Main_sound.png", "MN_playBtn.png"}) game.tapOn(button);
    game.wait(1);
    EXPECT_EQ(game.count("host", "SaveImageAndroidJNI"), 1);
    EXPECT_EQ(music, 1);
    // A Play tap that counted would have left this scene during the one-second wait.
    EXPECT_EQ(game.scene(), "MainScreen");
}

TEST_F(MainScreenTest, APictureThatCannotBeWrittenIsNotShared) {
    sitThroughIntro();
    game.tapOn("UI_share.png");
    const Image earlier = game.savedPhoto();
    game.wait(3.1);
    blockPhotoWrites();
    game.tapOn("UI_share.png");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Image_Save.png")));
    // The count is still that of the first share, so the failed one never reached the host.
    EXPECT_EQ(game.count("host", "SaveImageAndroidJNI"), 1);
    EXPECT_EQ(game.savedPhoto().pixels, earlier.pixels);
    game.wait(3.1);
    // Throws if the home screen no longer responds, so this proves that the failed share released
    // its lock.
    game.goToMap();
}

TEST_F(MainScreenTest, BackNeverQuits) {
    sitThroughIntro();
    game.back();
    game.wait(3);
    game.back();
    // The events were cleared after the intro, so this list holds just what two Back presses three
    // seconds apart caused.
    EXPECT_THAT(game.names("host"), ElementsAre("getInstance"));
}

TEST_F(MainScreenTest, ThePickerShieldsTheScreenAndClosesByItsButtonOrBack) {
    for (const bool byBack : {false, true}) {
        openLanguagePicker(game);
        game.wait(2);
        game.tap({760, 512});
        // The sound button lies behind the picker, and the check of music at the end of the loop
        // shows that this tap did not reach it.
        game.tapOn("Main_sound.png");
        game.events.clear();
        byBack ? game.back() : game.tapOn("PopUp_Close.png");
        game.wait(1);
        EXPECT_FALSE(isMultiLanguagePopupOpen || game.shows("PopUp_Box.png"));
        // The order of the two calls is free, but a third call or a repeated one fails the test.
        EXPECT_THAT(game.names("host"), testing::UnorderedElementsAre("showMore", "mainScreenTrue"));
        EXPECT_EQ(music, 1);
    }
}

TEST(LanguagePickerTest, AChoiceRebuildsTheHomeScreenAndSurvivesARestart) {
    // Declared outside the inner block so that the folder outlives the first game and the second
    // can read what it saved.
    const replay::TemporaryFolder data;
    {
        // This game must be gone before the next is built, since there can be one Rig at a time;
        // the block's end sees to that.
        Driver game{{.data = data.path()}};
        openLanguagePicker(game);
        game.events.clear();
        game.tapOn("Language_8.png");
        EXPECT_THAT(game.names("scene"), ElementsAre("MainScreen"));
        EXPECT_EQ(game.last("host", "call_multilang").argument, "2");
        game.goToMap();
    }
    Driver game{{.language = "fr", .data = data.path()}};
    game.wait(3);
    // The Driver's constructor resets the globals, so this 2 cannot be left in memory from the
    // first run.
    EXPECT_EQ(LanguageID, 2);
    EXPECT_TRUE(game.shows("MN_titleBoard.png") && !game.shows("title.png"));
}

}  // namespace
}  // namespace game
