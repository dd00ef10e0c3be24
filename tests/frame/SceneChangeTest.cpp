/*
 * Replaces one scene with another through a round fade and checks what is drawn, who gets touches
 * and calls, and how the squeeze for the banner carries over. A fade of one second closes for half
 * of it, swaps the scenes and opens for the other half, so the tests stop just before or after
 * these moments. The fixture shows a first Stage and keeps a handle to its layer.
 */
#include "Classes/frame/RoundFadeTransition.h"
#include "Classes/menus/SceneLayer.h"
#include "engine/storage/Store.h"
#include "tests/GameTest.h"

namespace game {
namespace {

/// A screen that shows one picture and counts what reaches it.
struct Stage : Screen<Stage> {
    using SceneLayer::leaveFor;
    void onTouchBegan() override { ++heard; }
    void misbehave() { ++heard; }
    int heard = 0;
};

class SceneChangeTest : public GameTest {
protected:
    SceneChangeTest() {
        director().replaceScene(stageShowing("Splash.png"));
        // Lets the new scene start running before its layer is looked up.
        game.step();
        first = game.layer<Stage>();
    }

    static Ptr<Scene> stageShowing(const char* picture) {
        const auto scene = Stage::createScene();
        createSprite(*scene->children().front(), picture, kCentre);
        return scene;
    }
    void fadeToMapPicture() {
        first->leaveFor([] { return stageShowing("LevelScreen_bg.png"); }, 1.0f);
    }
    static float squeeze() { return director().runningScene()->scale().y; }

    Handle<Stage> first;
};

TEST_F(SceneChangeTest, TheIrisClosesToAHoleSwapsAndOpensWithInputOffMeanwhile) {
    const Image before = game.screen();
    const Colour oldCentre = game.pixelAt(kCentre);
    first->Touch_Disable();
    fadeToMapPicture();
    director().advance(0);
    EXPECT_EQ(game.screen().pixels, before.pixels) << "the open iris hides nothing";

    game.wait(0.5 - game.kFrame);
    EXPECT_TRUE(game.shows("Splash.png") && !game.shows("LevelScreen_bg.png"));
    EXPECT_EQ(game.pixelAt(kCentre), oldCentre) << "the outgoing scene shows through the closed iris";
    game.step();
    EXPECT_TRUE(!game.shows("Splash.png") && game.shows("LevelScreen_bg.png"));
    const Colour newCentre = game.pixelAt(kCentre);
    EXPECT_THAT(game.pixelAt({4, 4}), LooksLike(84, 40, 79)) << "the closed iris covers the corners";

    game.tap(kCentre);
    game.wait(0.5 - 2 * game.kFrame);
    EXPECT_EQ(game.scene(), "RoundFadeTransition");
    game.step();
    game.tap(kCentre);
    // Only the second tap counts: the one during the opening was dropped, and the Touch_Disable of
    // the outgoing scene does not outlast the fade.
    EXPECT_EQ(game.layer<Stage>()->heard, 1);
    EXPECT_FALSE(first);
    EXPECT_EQ(game.pixelAt(kCentre), newCentre) << "the incoming scene showed through the closed iris";
}

TEST_F(SceneChangeTest, ALeavingSceneAnimatesButCanDoNothingElse) {
    first->schedule(&Stage::misbehave);
    first->run(together(moveBy({60, 0}, 1), forever(call(&*first, &Stage::misbehave))));
    fadeToMapPicture();
    game.tap(kCentre);
    // The comma operator records the failure and then returns a scene, so the lambda still yields
    // what leaveFor expects. It runs only if the second request to leave is accepted.
    first->leaveFor([] { return ADD_FAILURE() << "a second successor was built", Scene::create(); }, 0);
    first->Touch_Enable();
    game.wait(0.5);
    EXPECT_FALSE(input().isEnabled());
    EXPECT_EQ(first->heard, 0);
    // At 60 per second the move covers 30 in half a second, so it went on while the calls running
    // beside it were held back.
    EXPECT_GT(first->position().x, 30);
}

TEST_F(SceneChangeTest, AnOverlayFlagFallsWithItsOverlayButNotWithAnEarlierOne) {
    isPerfumeOpen.raise(*first->add(Layer::create()));
    isTryPopupOpen.raise(*first->add(Layer::create()));
    first->leaveFor(
        [] {
            const auto next = Stage::createScene();
            // Raised again while the old overlay still exists, so the flag now depends on this
            // layer and must survive the end of the older one.
            isTryPopupOpen.raise(*next->children().front());
            return next;
        },
        1.0f);
    game.wait(1.1);
    EXPECT_FALSE(isPerfumeOpen);
    EXPECT_TRUE(isTryPopupOpen);
}

TEST_F(SceneChangeTest, TouchMethodCountsFromItsLatestCall) {
    first->Touch_Method(0.5f);
    game.wait(0.3);
    first->Touch_Method(0.5f);
    game.wait(0.45);
    // This is 0.75 s after the first call but 0.45 s after the second, whose half second ends at
    // 0.8 s.
    EXPECT_FALSE(input().isEnabled());
    game.wait(0.05);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(SceneChangeTest, TheBannerRoomKeepsTheTopEdgeAndSurvivesSceneChanges) {
    game.native("ScaleMyView", " +89 px");
    game.wait(0.25 - game.kFrame);
    EXPECT_NEAR(squeeze(), 0.95, 0.001);
    game.wait(0.25);
    EXPECT_NEAR(game.find("Splash.png")->box.top(), 1024, 0.01);
    // At a scale of 0.9 a tenth of 1024 is left free at the bottom.
    EXPECT_NEAR(game.find("Splash.png")->box.y, 102.4, 0.01);

    fadeToMapPicture();
    game.wait(0.25);
    // Squeezing both the fade and the scene inside it would give 0.9 * 0.9 = 0.81 and a bottom
    // edge near 194.6.
    EXPECT_NEAR(game.find("Splash.png")->box.y, 102.4, 0.01) << "squeezed once, not twice";
    game.wait(1);
    EXPECT_NEAR(game.find("LevelScreen_bg.png")->box.y, 102.4, 0.01);
}

TEST_F(SceneChangeTest, TheLatestSoundBannerReportWins) {
    game.native("ScaleMyView", "79");
    game.wait(0.2);
    game.native("ScaleMyView", "89");
    // None of these may disturb the 89 before them: two have no digits, one is negative and one
    // does not fit in 32 bits.
    for (const char* text : {"", "banner", "-5", "99999999999"}) game.native("ScaleMyView", text);
    game.wait(1);
    EXPECT_EQ(ScalePixels, 90);
    EXPECT_EQ(squeeze(), 0.9f);
    EXPECT_EQ(store().getFloat("Scale_Ratio"), 0.9f);
    EXPECT_THAT(game.names("log"), Contains(HasSubstr("\"-5\"")));
    game.native("ScaleMyView", "89");
    EXPECT_EQ(squeeze(), 0.9f) << "the same room again does not start the squeeze over";
}

TEST_F(SceneChangeTest, AReplacementEndsTheSqueezeThatIsUnderWay) {
    game.native("ScaleMyView", "89");
    game.wait(0.1);
    fadeToMapPicture();
    game.wait(0.25);
    // Only 0.35 s of the half-second squeeze would have passed by now, so one that simply ran on
    // evenly would put this edge near 72.
    EXPECT_NEAR(game.find("Splash.png")->box.y, 102.4, 0.01)
        << "the old scene is whole inside the squeezed fade";
}

}  // namespace
}  // namespace game
