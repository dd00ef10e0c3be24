/*
 * Checks the camera and share buttons of the dress-up level by comparing the pixels of the stored
 * pictures. A test takes a photo, changes something such as her dress or the moment of a tap,
 * takes another and measures how much of a chosen part of the window differs. Requests to the
 * gallery are counted beside this, because a file may be stored without the gallery hearing of it.
 * Several waits are set just before or after the end of an animation and cannot be changed freely.
 */
#include <algorithm>
#include <cmath>

#include "tests/levels/dressup/DressupTest.h"

namespace game {
namespace {

constexpr const char* kGallery = "SaveImageToGallery";

/// The share of the pixels in that part of the window, given in design units, that differ between two photos
/// by more than `tolerance` in a colour channel.
double difference(const Image& a, const Image& b, Rect area, int tolerance = 0) {
    int differing = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Design units count up from the bottom and image rows down from the top: y 0 in a
            // picture 1024 high is row 1023. One unit is taken as one pixel, which fits the 768 by
            // 1024 photos.
            const int column = x + static_cast<int>(area.x),
                      row = a.height - 1 - y - static_cast<int>(area.y);
            const Colour one = a.at(column, row), other = b.at(column, row);
            // The channel that differs most decides, and the comparison adds 0 or 1.
            differing += std::max({std::abs(one.red - other.red), std::abs(one.green - other.green),
                                   std::abs(one.blue - other.blue)}) > tolerance;
        }
    }
    return differing / static_cast<double>(area.width * area.height);
}

class PhotoFrameTest : public DressupTest {
protected:
    // The skirt changes with the dress. The left edge is covered by the sub panel when that is
    // open and by the frame when that is in the picture, so it shows whether either got in.
    static constexpr Rect kSkirt{400, 350, 150, 150};
    static constexpr Rect kLeftEdge{0, 0, 200, 1024};

    Image takePhoto() {
        // After 1.6 seconds the photo has been stored and the frame answers to taps.
        tapAndWait("UI_camera.png", 1.6);
        return game.savedPhoto();
    }

    // Either picture counts, so false means that both have gone.
    bool isUp() const { return game.shows("White_Frame.png") || game.shows("PopUp_Bg.png"); }
};

TEST_F(PhotoFrameTest, ThePhotoShowsHerAsSheIsDressedAndNoControls) {
    const Image before = takePhoto();
    EXPECT_EQ(before.width, 768);
    EXPECT_EQ(before.height, 1024);
    tapAndWait("UI_close.png", 0.3);
    EXPECT_FALSE(isUp());

    wear(game, kDress, 1);
    game.wait(3);
    const Image after = takePhoto();
    EXPECT_GT(difference(before, after, kSkirt), 0.9);
    EXPECT_EQ(difference(before, after, kLeftEdge), 0) << "the sub panel was open for only one of them";
    EXPECT_TRUE(game.shows("Dressup_SubPanel_Close.png"));
    // Two photos have been taken, yet the first has not been left behind in the window.
    EXPECT_EQ(showing("Image_Save").size(), 1u);

    game.back();
    EXPECT_FALSE(isUp());
    EXPECT_EQ(game.count("host", kGallery), 0);
}

TEST_F(PhotoFrameTest, SavingStoresTheFramedPhotoUprightEvenWhileItSpins) {
    // The file holds the bare photo until Save replaces it with the framed one, so it must be read
    // before that tap.
    const Image bare = takePhoto();
    tapAndWait("UI_save.png", 0.8);
    const Image framed = game.savedPhoto();
    EXPECT_FALSE(isUp());
    EXPECT_GT(difference(bare, framed, kLeftEdge), 0.9);

    // At 0.4 seconds the frame is still turning, but the stored picture has to match the one saved
    // at rest.
    tapAndWait("UI_camera.png", 0.4);
    tapAndWait("UI_save.png", 0.8);
    EXPECT_EQ(difference(framed, game.savedPhoto(), kLeftEdge), 0);
    EXPECT_EQ(game.count("host", kGallery), 2);
}

TEST_F(PhotoFrameTest, HurriedTapsLeaveNoFrameBehindAndSaveNothingEmpty) {
    tapAndWait("UI_camera.png", 0.35);
    tapAndWait("UI_close.png", 1);
    EXPECT_FALSE(isUp());

    takePhoto();
    // Close comes first and wins; the Save right behind it must not store or send anything.
    game.tapOn("UI_close.png");
    tapAndWait("UI_save.png", 1);
    EXPECT_EQ(game.count("host", kGallery), 0);

    const Image undisturbed = takePhoto();
    // The next photo is asked for 0.05 seconds after Save, with the old frame still on its way
    // out.
    tapAndWait("UI_save.png", 0.05);
    EXPECT_EQ(difference(undisturbed, takePhoto(), kLeftEdge), 0)
        << "the frame that was spinning out is in it";
    // The remainder makes whole turns equal to none: 720 degrees gives 0.
    EXPECT_NEAR(std::remainder(game.find("White_Frame.png")->node->rotation(), 360), 0, 0.01);
}

TEST_F(PhotoFrameTest, BackWaitsUntilThePhotoHasBeenTaken) {
    // Back is ignored at 0.1 and at 1.4 seconds and works at 1.6. The ignored ones are not saved
    // up either, or the level would be left by the end.
    tapAndWait("UI_camera.png", 0.1);
    game.back();
    game.wait(1.3);
    game.back();
    EXPECT_TRUE(isUp());
    game.wait(0.2);
    game.back();
    EXPECT_FALSE(isUp());
    game.wait(1.1);
    EXPECT_EQ(game.scene(), "Dressup_View");
}

TEST_F(PhotoFrameTest, TheSharedPictureIsTheStageWithoutTheTopBar) {
    const Image photo = takePhoto();
    game.back();
    finishDressing(game);
    game.wait(5);
    tapAndWait("UI_share.png", 0.5);
    const Image shared = game.savedPhoto();

    // The share button now stands where the camera was; either side of her crown lie the top bar's buttons.
    // The backdrop's opacity has been marked in between, which shades it by a hair.
    constexpr int kMarkedShade = 2;
    // Both parts reach the top of the window, 925 + 99 = 1024, and the second its right edge, 620
    // + 148 = 768.
    for (const Rect topBar : {Rect{0, 925, 260, 99}, Rect{620, 925, 148, 99}}) {
        EXPECT_EQ(difference(photo, shared, topBar, kMarkedShade), 0);
    }
    EXPECT_GT(difference(photo, shared, kSkirt), 0.5) << "she wears another dress now";
}

TEST_F(PhotoFrameTest, AFailedWriteKeepsTheOldFileAndAsksNothingOfTheGallery) {
    const Image earlier = takePhoto();
    game.back();
    blockPhotoWrites();
    wear(game, kDress, 1);
    takePhoto();
    tapAndWait("UI_save.png", 0.8);

    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
    EXPECT_EQ(game.count("host", kGallery), 0);
    // Neither the new photo nor the framed one could be written, so the file still has the pixels
    // of the first. The frame closes all the same.
    EXPECT_TRUE(game.savedPhoto().pixels == earlier.pixels);
    EXPECT_FALSE(isUp());
    game.tapOn("UI_menu.png");
    game.waitForScene("LevelScreen", 2);
}

}  // namespace
}  // namespace game
