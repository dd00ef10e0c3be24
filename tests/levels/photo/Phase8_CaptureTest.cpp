/*
 * Tests the photo scene of level 8: the saved picture, moving and mirroring the couple, the
 * backdrops, the princess's expressions and the lock while a photo is up. Photo contents are
 * judged by projecting a sprite's source image to where its node stands and comparing pixels with
 * the saved file. The clothes come from choices made in levels 5 and 7, so one test plays those
 * levels first. Touch tests read position and scale from the characters' nodes rather than from
 * pixels.
 */
#include <numbers>

#include "Classes/toolkit/Effects.h"
#include "engine/storage/Files.h"
#include "tests/GameTest.h"
#include "tests/levels/dressup/PlayDressup.h"
#include "tests/levels/photo/PlayPhoto.h"
#include "tests/levels/prince/PlayPrince.h"

namespace game {
namespace {

constexpr const char* kPrincess = "Girl_Dressup_Character.json";
constexpr const char* kPrince = "Phase7_Body_CH_1.png";

using Recolouring = Colour (*)(Colour);
// The default for shareIn, where a sprite is expected in its own colours.
Colour unchanged(Colour colour) { return colour; }
/// What a third of a turn round the colour wheel does.
Colour redToGreen(Colour colour) { return {colour.blue, colour.red, colour.green}; }

// The three channel differences are added up: 15 + 15 + 9 = 39 still counts as alike, 40 does not.
bool alike(Colour a, Colour b) {
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) < 40;
}

class Phase8_CaptureTest : public GameTest {
protected:
    void SetUp() override { game.openLevel(8); }

    Handle<Node> node(const std::string& name) const { return game.find(name).value().node; }
    Skeleton& princess() const { return dynamic_cast<Skeleton&>(*node(kPrincess)); }

    /// The share of a sprite's opaque pixels that the photo has, where the sprite stands.
    double shareIn(const Image& photo, const std::string& picture, Recolouring recolour = unchanged) const {
        const Image source = Image::decode(readWhole(replay::Options{}.assets / picture).value()).value();
        const Transform toWindow = node(picture)->toWorld();
        int opaque = 0, found = 0;
        for (int y = 0; y < source.height; ++y) {
            for (int x = 0; x < source.width; ++x) {
                // Pixels that are not fully opaque blend with what lies behind them, so they
                // cannot be compared with the source.
                if (source.at(x, y).alpha < 255) continue;
                // Image rows run downwards and node coordinates upwards, hence the flip; the half
                // aims at the pixel's centre. In a picture 100 high, row 0 becomes y 99.5.
                const Vec2 place = toWindow.apply({x + 0.5f, source.height - y - 0.5f});
                // The photo's rows run downwards as well, so y is flipped again over the window
                // height: y 1000 is read from row 24.
                const Colour seen = photo.at(static_cast<int>(place.x), static_cast<int>(1024 - place.y));
                ++opaque;
                found += alike(seen, recolour(source.at(x, y)));
            }
        }
        return static_cast<double>(found) / opaque;
    }

    bool princessIsInFront() const {
        const auto shown = game.nodes();
        // The list is taken to be in drawing order, so whoever is found later in it is drawn over
        // the other.
        return std::ranges::find(shown, kPrincess, &replay::Shown::name) >
               std::ranges::find(shown, kPrince, &replay::Shown::name);
    }
};

// Compares a fixed block of 120 by 180 pixels, 21600 in all, with rows counted from the top of the
// photo.
double shareOfSkirtAlike(const Image& a, const Image& b) {
    int all = 0, same = 0;
    for (int y = 600; y < 780; ++y) {
        for (int x = 150; x < 270; ++x, ++all) same += alike(a.at(x, y), b.at(x, y));
    }
    return static_cast<double>(same) / all;
}

TEST_F(Phase8_CaptureTest, StraightFromTheMapItPhotographsTheDefaultCoupleWithoutTheButtons) {
    EXPECT_EQ(princess().slotAlpha("D_Dress_New"), 1);
    EXPECT_FALSE(game.shows("Phase7_Crown1.png") || game.shows("Phase7_ClothBack1.png"));
    takePhoto(game);
    const Image photo = game.savedPhoto();
    // Worn pieces can be partly covered by others, and the backdrop can match a button's colours
    // by chance, so the limits stay well away from 1 and 0.
    for (const char* worn : {"Phase7_Face_CH_1.png", "Phase7_Shirt7.png", "Phase7_Shoes7.png"})
        EXPECT_GT(shareIn(photo, worn), 0.6) << worn;
    for (const char* button : {"UI_menu.png", "Phase8_CameraBtn.png", "Phase8_BgChangeBtn.png"})
        EXPECT_LT(shareIn(photo, button), 0.4) << button;
    EXPECT_EQ(game.count("host", "SaveImageToGallery"), 1);
}

TEST_F(Phase8_CaptureTest, TheSavedPhotoShowsWhatWasChosenInBothDressingRooms) {
    // This first photo is the baseline for the skirt comparison at the end, so it has to be taken
    // before level 5 changes the dress.
    takePhoto(game);
    const Image undressed = game.savedPhoto();
    closePhoto(game);
    game.tapOn("UI_menu.png");

    game.openLevel(5);
    startDressup(game);
    // These numbers come back in the slot names checked below: 3 as D_3, 7 as C_7, and 10 as the
    // pair L_g_10 and R_g_10.
    finishDressing(game, {{3, 7, 10, 5, 19, 6}});
    game.tapOn("UI_menu.png");

    game.openLevel(7);
    startCarousel(game);
    choosePrince(game, "William");
    dressPrince(game, {3, 10, 4, 6, 4});
    // The coat was picked last, so the slider colours the coat, by a third of a turn.
    slideHue(game, 2 * std::numbers::pi_v<float> / 3);
    game.tapOn("UI_next.png");
    game.waitForScene("Phase8_Capture");
    takePhoto(game);

    const Image photo = game.savedPhoto();
    for (const char* worn :
         {"Phase7_Face_CH_3.png", "Phase7_Shirt3.png", "Phase7_Shoes4.png", "Phase7_Crown6.png"})
        EXPECT_GT(shareIn(photo, worn), 0.4) << worn;
    // A third of a turn takes {200, 0, 0} to {0, 200, 0}. The coat must match in the turned
    // colours and hardly at all in its own, which shows that the tint reached the photo.
    EXPECT_GT(shareIn(photo, "Phase7_ClothUp4.png", redToGreen), 0.6);
    EXPECT_LT(shareIn(photo, "Phase7_ClothUp4.png"), 0.1);
    for (const char* slot : {"D_3", "C_7", "L_g_10", "R_g_10", "S_5", "E_19", "N_6"})
        EXPECT_EQ(princess().slotAlpha(slot), 1) << slot;
    EXPECT_LT(shareOfSkirtAlike(photo, undressed), 0.3);
}

TEST_F(Phase8_CaptureTest, LevelSevenLeadsHereAndTheMenuBackToTheMap) {
    game.tapOn("UI_menu.png");
    game.openLevel(7);
    playPrince(game);
    game.waitForScene("Phase8_Capture");
    playPhotoShoot(game);
    game.waitForScene("LevelScreen");
    EXPECT_EQ(game.count("host", "SaveImageToGallery"), 1);
}

TEST_F(Phase8_CaptureTest, ATapBringsACharacterForwardAndMirrorsThem) {
    // The body sprite is one part of the prince; its parent carries the position and scale of the
    // whole figure. A negative x scale means that he is mirrored.
    const auto prince = node(kPrince)->parent();
    game.tap({720, 600});  // beside his hand, where nothing of him shows
    EXPECT_TRUE(princessIsInFront());
    EXPECT_FLOAT_EQ(prince->scale().x, 0.9f);
    game.tap({560, 600});
    EXPECT_FALSE(princessIsInFront());
    EXPECT_FLOAT_EQ(prince->scale().x, -0.9f);

    // The prince is in front at this moment, yet the shared point goes to the princess. He must
    // not turn along with her: his next tap brings him from -0.9 back to 0.9.
    game.tap({330, 450});  // on both of them
    EXPECT_TRUE(princessIsInFront());
    EXPECT_EQ(princess().scale().x, -1);
    game.tap({500, 600});
    EXPECT_FLOAT_EQ(prince->scale().x, 0.9f);
    game.tap({211, 730});  // on her face
    EXPECT_EQ(princess().scale().x, 1);
    game.tap({527, 810});  // on his face, above his body, where only the unworn coat holds him
    EXPECT_FLOAT_EQ(prince->scale().x, -0.9f);
}

TEST_F(Phase8_CaptureTest, ACharacterOverTheMenuButtonIsTakenUpInItsPlace) {
    const auto prince = node(kPrince)->parent();
    const Vec2 home = prince->position();
    // Shifting the parent by the distance from his body to the button puts the body's middle right
    // on the button.
    prince->setPosition(home + game.placeOf("UI_menu.png") - game.placeOf(kPrince));
    const float facing = prince->scale().x;
    game.tapOn("UI_menu.png");
    EXPECT_FLOAT_EQ(prince->scale().x, -facing);
    // Two seconds give a wrongly started change of scene time to show itself. Once he is home
    // again, the same tap does leave.
    game.wait(2);
    EXPECT_EQ(game.scene(), "Phase8_Capture");

    prince->setPosition(home);
    game.tapOn("UI_menu.png");
    game.waitForScene("LevelScreen", 2);
}

TEST_F(Phase8_CaptureTest, ADragMovesEachAxisOnlyWithinItsBandAndHidesTheButtons) {
    const auto prince = node(kPrince)->parent();
    game.down({560, 600});
    game.move({590, 630});
    EXPECT_EQ(prince->position(), Vec2(206, 130));
    // From the previous point this asks for 10 more in x and 180 less in y. The x of 216 is
    // refused and stays 206, while y still follows to -50.
    game.move({600, 450});
    EXPECT_EQ(prince->position(), Vec2(206, -50));
    EXPECT_FALSE(game.shows("Phase8_CameraBtn.png"));
    game.up({600, 450});
    EXPECT_TRUE(game.shows("Phase8_CameraBtn.png"));

    game.drag({200, 450}, {100, 500}, 1);
    EXPECT_EQ(princess().parent()->position(), Vec2(0, 76));
    // The finger rises by 200, which is outside her band, so y stays 76 while x moves.
    game.drag({200, 500}, {300, 700}, 1);
    EXPECT_EQ(princess().parent()->position(), Vec2(116, 76));
}

TEST_F(Phase8_CaptureTest, TheBackdropsComeRoundAgain) {
    for (const char* next : {"Phase8_Background2.jpg", "Phase8_Background3.jpg", "Phase8_Background1.png"}) {
        game.tapOn("Phase8_BgChangeBtn.png");
        // Straight after the tap the new backdrop is not up yet; it has to be there within 0.4 s.
        // The third tap leads back to the first picture.
        EXPECT_FALSE(game.shows(next));
        game.wait(0.4);
        EXPECT_TRUE(game.shows(next));
    }
}

TEST_F(Phase8_CaptureTest, ThePrincessPlaysEachExpressionAndSettles) {
    std::set<std::string> seen;
    int laughs = 0;
    // The start at 7.1 s and the steps of 8 s make every look fall while a new expression is at
    // the head of the queue, followed by the five idle entries.
    game.wait(7.1);
    for (int round = 0; round < 20; ++round, game.wait(8)) {
        const auto chain = princess().animationsOn(kTrack);
        ASSERT_THAT(chain, ElementsAre(testing::_, "Idle", "Idle_EB", "Idle", "Idle_EB", "Idle"));
        seen.insert(chain.front());
        laughs += chain.front() == "Laughing";
        EXPECT_EQ(game.count("sound", "girl_dressup_laughing.mp3"), laughs);
    }
    // The set drops repeats and sorts the names, so they are listed alphabetically; the four must
    // all turn up within 20 rounds.
    EXPECT_THAT(seen, ElementsAre("Happy_EB", "Idle_Left", "Idle_Right", "Laughing"));
}

TEST_F(Phase8_CaptureTest, ThePhotoLocksTheSceneUntilItHasSpunOut) {
    const auto tapEverything = [&] {
        // Clearing the log first means that a sound in the result can only come from these taps.
        game.events.clear();
        for (const Vec2 point :
             {Vec2{714, 208}, Vec2{714, 110}, Vec2{200, 450}, Vec2{60, 952}, Vec2{670, 900}})
            game.tap(point);
        return game.names("sound");
    };
    game.tapOn("Phase8_CameraBtn.png");
    // takePhoto waits 3.1 s before the photo may be closed, so at 2.3 s the scene must still be
    // locked.
    game.wait(2.3);
    EXPECT_THAT(tapEverything(), IsEmpty());

    game.back();
    game.wait(0.2);
    // The second Back arrives while the photo is still spinning out and must neither unlock the
    // scene early nor leave it.
    game.back();
    EXPECT_THAT(tapEverything(), IsEmpty());
    game.wait(1);
    EXPECT_FALSE(game.shows("Image_Save.png"));

    takePhoto(game);
    // remainder brings whole turns to 0, so 360 or -720 also counts as upright. A spin that was
    // left half done would show up here.
    EXPECT_NEAR(std::remainder(node("CV_frame.png")->rotation(), 360), 0, 0.01)
        << "after two quick Back keys";
    closePhoto(game);
    game.back();
    game.waitForScene("LevelScreen");
}

TEST_F(Phase8_CaptureTest, APhotoThatCannotBeWrittenIsShownButNotSentToTheGallery) {
    blockPhotoWrites();
    takePhoto(game);
    EXPECT_TRUE(game.shows("Image_Save.png"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Image_Save.png")));
    EXPECT_EQ(game.count("host", "SaveImageToGallery"), 0);
}

}  // namespace
}  // namespace game
