/*
 * Plays the tasks of the horse level one by one and checks what they leave behind: dust on the
 * cart, tangles and dirt on the pony, the progress bar and the sounds. Dust is read from the
 * pixels of its render target, and the pony's state from slot opacities and queued animations.
 * Tools are held with down, moved and let go with up, so a tool stays in hand across several steps
 * of a test.
 */
#include <limits>

#include "engine/render/RenderTarget.h"
#include "tests/levels/horse/HorseTest.h"

namespace game::horse {
namespace {

class HorseTaskTest : public HorseTest {
protected:
    /// The opacity of the dust at points of the level.
    std::vector<int> dustAt(const std::vector<Vec2>& points) {
        // Takes the first render target in the running scene as the dust. Rows count down from the
        // top while a point's y counts up, so a point needs a y of at least 1 to fall inside the
        // image.
        for (const Appearance& each : director().runningScene()->appearances()) {
            const auto* dust = dynamic_cast<RenderTarget*>(each.node);
            if (!dust) continue;
            const Image image = dust->bind().pixels();
            std::vector<int> alphas;
            for (const Vec2 point : points) {
                alphas.push_back(
                    image.at(static_cast<int>(point.x), image.height - static_cast<int>(point.y)).alpha);
            }
            return alphas;
        }
        // With no render target left there is no dust, so a cart that has been wiped reads as 0
        // everywhere.
        return std::vector<int>(points.size(), 0);
    }
};

TEST_F(HorseTaskTest, TheClothRubsOffTheDustUnderItAndNoOther) {
    // Where the level checks that the cloth has been.
    const std::vector<Vec2> checkpoints{
        {362, 656}, {385, 663}, {413, 659}, {404, 638}, {388, 614}, {371, 626}, {366, 643}, {384, 642},
        {535, 602}, {556, 622}, {583, 611}, {576, 583}, {557, 561}, {540, 577}, {563, 587}, {548, 586},
        {573, 594}, {412, 411}, {441, 418}, {471, 422}, {486, 400}, {478, 369}, {468, 354}, {420, 358},
        {411, 381}, {432, 382}, {434, 400}, {453, 396}, {445, 377}, {437, 363}, {460, 372}};
    // One point within each of the three groups of checkpoints.
    const std::vector<Vec2> patches{{385, 640}, {560, 592}, {447, 388}};
    const auto thick = testing::Gt(200);
    EXPECT_THAT(dustAt(checkpoints), testing::Each(thick));
    EXPECT_THAT(dustAt(patches), ElementsAre(thick, thick, thick));

    game.down(game.placeOf(tool(1)));
    // The cloth is held 100 units above the finger, so a finger at y 540 wipes at 640, the first
    // patch, and the other two keep their dust.
    game.move(inWindow({385, 540}));
    EXPECT_LT(distance(game.placeOf("p6_Use_Item1.png"), inWindow(patches[0])), 1);
    EXPECT_THAT(dustAt(patches), ElementsAre(0, thick, thick));

    game.up(inWindow({385, 540}));
    game.wait(0.5);
    wipeCart(game);
    // Neither point is near a checkpoint: when the wiping is done the rest of the dust goes as
    // well.
    EXPECT_THAT(dustAt({{465, 500}, {330, 520}}), ElementsAre(0, 0));
}

TEST_F(HorseTaskTest, AStrokeAcrossTheScreenIsNoDrawCall) {
    game.down(game.placeOf(tool(1)));
    // Counted once the cloth is in hand, so that just the stroke is measured. Rubbing must cost no
    // draw call, however far one move reaches.
    const int before = renderer().drawCalls();
    game.move({767, 1});
    EXPECT_EQ(renderer().drawCalls() - before, 0);
}

TEST_F(HorseTaskTest, TheClothIgnoresATouchAtNoPlaceAndTheWipingGoesOn) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Comparisons with NaN are false, so such a point can slip through a range check. Touches like
    // these are tried without a tool, with the cloth in hand and on letting go.
    const Vec2 nowhere[] = {{kNaN, kNaN}, {kInfinity, 500}, {300, -kInfinity}};
    for (const Vec2 point : nowhere) game.tap(point);
    game.down(game.placeOf(tool(1)));
    for (const Vec2 point : nowhere) game.move(point);
    EXPECT_TRUE(isFinite(game.placeOf("p6_Use_Item1.png")));
    const std::vector<Vec2> patches{{385, 640}, {560, 592}, {447, 388}};
    EXPECT_THAT(dustAt(patches), testing::Each(testing::Gt(200)));
    game.up(nowhere[0]);
    game.wait(1);
    wipeCart(game);
    EXPECT_THAT(dustAt(patches), testing::Each(0));
}

// A stroke counts one point of 3.5 percent. The third group has 14 points, but the very last never
// counts, which gives 13; the first adds 8 and five strokes on the second make 26, or 91 percent.
// The bar fills and the praise sounds on the move after that.
TEST_F(HorseTaskTest, WipingEndsOnTheMoveAfterThe26thPointAndTheLastNeverCounts) {
    game.down(game.placeOf(tool(1)));
    rub(game, {447, 288}, 30);
    EXPECT_FLOAT_EQ(progress(), 13 * 3.5f);
    rub(game, {385, 540}, 30);
    rub(game, {560, 492}, 5);
    EXPECT_FLOAT_EQ(progress(), 91);
    EXPECT_EQ(heard("Well Done.mp3"), 0);
    rub(game, {560, 492}, 1);
    EXPECT_FLOAT_EQ(progress(), 100);
    EXPECT_EQ(heard("Well Done.mp3"), 1);
}

TEST_F(HorseTaskTest, EachTangleTakes18StrokesAndThenThePonyCheersUp) {
    playUpTo(Step::Comb);
    game.down(game.placeOf(tool(3)));
    EXPECT_FALSE(game.shows("p6_CartBody2.png"));
    for (const auto& [slot, finger] : {std::pair<std::string, Vec2>{"Tail_hair_Removeble", {687, 264}},
                                       {"hair_sideview_Removeble", {285, 359}},
                                       {"Hair_Removeble", {420, 499}}}) {
        EXPECT_EQ(pony().slotAlpha(slot), 1);
        // Seventeen strokes leave some of the tangle and the eighteenth removes it. The sad
        // animations last until the final tangle is gone, so they are checked before each last
        // stroke.
        rub(game, finger, 17);
        EXPECT_GT(pony().slotAlpha(slot), 0);
        EXPECT_THAT(pony().animationsOn(1), testing::Each(HasSubstr("Sad")));
        rub(game, finger, 1);
        EXPECT_EQ(pony().slotAlpha(slot), 0);
    }
    // A minute of idling: never sad again, and with no growing queue.
    for (int second = 0; second < 60; ++second) {
        game.wait(1);
        EXPECT_THAT(pony().animationsOn(1), testing::Each(Not(HasSubstr("Sad"))));
        EXPECT_LE(pony().animationsOn(1).size(), 3u);
    }
}

TEST_F(HorseTaskTest, ThePonyEatsTheChosenFruitBiteByBite) {
    playUpTo(Step::Food);
    game.tapOn(tool(4));
    game.wait(0.6);
    game.tapOn("p6_Panel_Fruit2.png");
    game.wait(0.6);
    offerFruit(game);
    EXPECT_THAT(pony().animationsOn(1), ElementsAre("Eating", "Idle"));
    // The fruit shrinks through three pictures of about 0.67 seconds each; fruit and plate are
    // gone by 2.6 seconds.
    for (const char* picture : {"p6_Use_Fruit2.png", "p6_UseCut_Fruit2_.png", "p6_Use_Fruit10.png"}) {
        EXPECT_TRUE(game.shows(picture)) << picture;
        game.wait(0.67);
    }
    game.wait(0.6);
    EXPECT_FALSE(game.shows("p6_Use_Fruit10.png"));
    EXPECT_FALSE(game.shows("p6_Plate.png"));
}

TEST_F(HorseTaskTest, TheShowerWashesOnlyUnderTheWaterAndGoesOnWhereItLeftOff) {
    playUpTo(Step::Shower);
    game.down(game.placeOf(tool(5)));
    rinse(game, 0, 1);
    const float washed = progress();
    game.up({400, 400});
    game.wait(2);
    EXPECT_EQ(game.count("stop", "shower.mp3"), 1);
    // One second of water takes 0.4 of a patch's opacity, so 2.5 seconds clear a whole one. The
    // third patch was not under the water and keeps its full opacity.
    EXPECT_NEAR(pony().slotAlpha("1"), 0.6, 0.03);
    EXPECT_EQ(pony().slotAlpha("3"), 1);

    game.down(game.placeOf(tool(5)));
    // Holding the shower away from the pony washes nothing, and the progress made before is still
    // there.
    game.wait(1);
    EXPECT_EQ(progress(), washed);
    for (int patch = 0; patch < 4; ++patch) rinse(game, patch, 2.5);
    for (const char* slot : {"1", "2", "3", "4"}) EXPECT_EQ(pony().slotAlpha(slot), 0);
    // The finger has not been lifted this time: the sound stops because the washing is complete.
    EXPECT_EQ(game.count("stop", "shower.mp3"), 2);
}

TEST_F(HorseTaskTest, AfterTheEndEveryToolStillPlaysButNothingIsCelebratedTwice) {
    playUpTo(Step::Shower);
    showerHorse(game);
    game.wait(5);
    game.back();
    game.wait(1);
    // Forgets the first round, so the counts below belong to the second alone.
    game.events.clear();

    for (const auto again : {wipeCart, chooseTyre, combHorse, feedHorse, showerHorse}) {
        again(game);
        game.wait(0.5);
    }
    game.wait(3);
    // The tools make their sounds once more, while the praise and the neigh stay silent and the
    // ticks remain at five.
    for (const char* sound : {"Sparkle 1.mp3", "horse_eating.mp3", "shower.mp3"}) EXPECT_EQ(heard(sound), 1);
    for (const char* sound : {"Well Done.mp3", "comb.mp3", "horse_neigh.mp3"}) EXPECT_EQ(heard(sound), 0);
    EXPECT_EQ(ticks(), 5);
}

}  // namespace
}  // namespace game::horse
