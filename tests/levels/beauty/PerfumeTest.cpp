/*
 * Covers the perfume popup and the spraying, starting with the girl groomed and dressed. Three
 * jars are poured into the bowl, the ladle then fills the bottle and the popup closes, and the
 * bottle is sprayed on her. The later tests break into this course with Back, the close button,
 * the menu or another tool, and check that neither the input lock nor the flag of the open popup
 * outlasts it.
 */
#include "tests/levels/beauty/BeautyCareTest.h"

namespace game {
namespace {

using namespace replay::beauty;

// What jar 5 gives when it is poured third.
constexpr Colour kViolet{160, 83, 233};
constexpr const char* kPopup = "Perfume_Popup.png";
constexpr const char* kFilledBottle = "Phase1_USEBottle.png";

class PerfumeTest : public BeautyCareTest {
protected:
    PerfumeTest() { groomAndDress(game); }

    void pourThreeJars() {
        openPerfumePopup(game);
        for (const int jar : {1, 2, 5}) pour(game, jar);
    }
};

TEST_F(PerfumeTest, TheJarPouredThirdGivesThePerfumeItsColour) {
    openPerfumePopup(game);
    pour(game, 8);
    EXPECT_EQ(colourOf("PerfumePopup_BowlColor1.png"), (Colour{255, 57, 57}));
    pour(game, 8);
    // Let go beside the bowl, so it does not count. The pours are 8, 8 and 5, which shows that one
    // jar may be used twice; jar 2 comes fourth and must not change the colour.
    game.drag(placeOfJar(3), {600, 300});
    game.wait(1.6);
    mixPerfume(game, {5, 2});

    EXPECT_FALSE(game.shows(kPopup));
    // Mixing is only half the task: the perfume is done when it has been sprayed.
    EXPECT_FALSE(isPerfumeDone);
    EXPECT_EQ(colourOf("Phase1_USELiquid.png"), kViolet);
    EXPECT_FALSE(game.shows("Phase1_Tool6.png"));
}

TEST_F(PerfumeTest, OnlyOneJarPoursAtATimeAndTheLadleWaitsForThree) {
    openPerfumePopup(game);
    game.drag(placeOfJar(1), kOverBowl);
    // Jar 1 is still pouring, so this drag must do nothing.
    game.drag(placeOfJar(2), kOverBowl);
    game.wait(8);
    EXPECT_TRUE(game.shows("PerfumePopup_UppperAddBottle1.png"));
    EXPECT_FALSE(game.shows("PerfumePopup_UppperAddBottle2.png"));

    const Vec2 ladle = game.placeOf("PerfumePopup_Ladle.png");
    const Vec2 jar = game.placeOf("PerfumeBottle_Liquid_7.png");
    // With one jar poured the ladle must stay put, and a jar that is still full hops to show what
    // is needed.
    game.drag(kLadle, kHighOverBowl);
    EXPECT_EQ(game.placeOf("PerfumePopup_Ladle.png"), ladle);
    EXPECT_GT(game.placeOf("PerfumeBottle_Liquid_7.png").y, jar.y + 10);
}

TEST_F(PerfumeTest, TheLadleScoopsWhereTheHintLeadsIt) {
    pourThreeJars();
    // Lower than kHighOverBowl, where the other tests take the ladle.
    game.drag(kLadle, {316, 257});
    game.wait(7.6);
    EXPECT_EQ(colourOf("Phase1_USELiquid.png"), kViolet);
}

TEST_F(PerfumeTest, AJarOrTheLadleLetGoOnTheBowlIsUsed) {
    constexpr Vec2 kBowl{315, 178};
    openPerfumePopup(game);
    for (const int jar : {4, 8, 7}) {  // no straight way from these passes over the bowl's rim
        game.drag(placeOfJar(jar), kBowl + Vec2{20, 0});
        game.wait(5.1);
    }
    game.drag(kLadle, kBowl);
    game.wait(7.6);
    EXPECT_EQ(colourOf("Phase1_USELiquid.png"), (Colour{12, 166, 180}));
}

TEST_F(PerfumeTest, ABottleIsUsedUpOnlyByAStrokeThatReachesHer) {
    openPerfumePopup(game);
    mixPerfume(game, {1, 2, 3});
    // Ends short of her, so the bottle stays filled and Next stays hidden.
    game.drag(placeOfTool(6), {290, 300});
    EXPECT_TRUE(game.shows(kFilledBottle));
    EXPECT_FALSE(game.shows("UI_next.png"));

    sprayPerfume(game);
    EXPECT_FALSE(game.shows(kFilledBottle));
    EXPECT_TRUE(game.shows("Phase1_Tool6.png"));
    EXPECT_TRUE(game.shows("UI_next.png"));
}

TEST_F(PerfumeTest, BackBeforeTheHandOverLeavesTheBottleEmpty) {
    pourThreeJars();
    game.drag(kLadle, kHighOverBowl);
    game.back();
    // Longer than the 7.6 s a mixing takes, so a bottle filled late would be seen.
    game.wait(8);
    EXPECT_EQ(game.scene(), "Phase1_ReadyPrincess");
    EXPECT_FALSE(game.shows(kPopup));
    EXPECT_FALSE(game.shows(kFilledBottle));
}

TEST_F(PerfumeTest, InputComesBackWhenThePopupGoesAsTheLadleFliesHome) {
    pourThreeJars();
    game.tapOn("Story_Close.png");
    game.wait(0.4);
    // Let go away from the bowl, the ladle flies home with input switched off, while the popup is
    // already closing. The two ASSERTs make sure that this overlap has really been reached.
    game.drag(kLadle, {140, 200}, 2);
    ASSERT_FALSE(input().isEnabled());
    game.wait(1);
    ASSERT_FALSE(game.shows(kPopup));

    // Opens only if the popup gave input back on its way out.
    openPerfumePopup(game);
    EXPECT_TRUE(game.shows(kPopup));
}

TEST_F(PerfumeTest, LeavingAsThePopupOpensDoesNotDeadenTheNextVisit) {
    game.tap(placeOfTool(6));
    game.wait(0.2);
    game.tapOn("UI_menu.png");
    // The flag is global and outlives the scene. It has to turn true after the tap on the menu, or
    // the test would not reach the case it is about.
    ASSERT_TRUE(game.waitUntil([] { return static_cast<bool>(isPerfumeOpen); }, 0.5));
    game.waitForScene("LevelScreen");
    EXPECT_FALSE(isPerfumeOpen);

    game.openLevel(1);
    game.closeStory();
    // With the flag left on, the comb could not be picked here.
    game.down(placeOfTool(1));
    EXPECT_TRUE(game.shows("Phase_UseComb.png"));
}

TEST_F(PerfumeTest, AToolPickedAsThePopupOpensGoesBackToThePanel) {
    game.tap(placeOfTool(6));
    // No wait after the tap on tool 6: the comb is taken while the popup is still on its way.
    game.down(placeOfTool(1));
    rub(game, kOnHair, 40);
    game.up(kOnHair);
    game.back();
    game.wait(1);
    EXPECT_FALSE(game.shows("Phase_UseComb.png"));
    EXPECT_TRUE(game.shows("UI_menu.png"));
}

}  // namespace
}  // namespace game
