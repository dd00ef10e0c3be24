/*
 * Plays the fruit level through touches and checks score, hearts, sounds and result. The fixture
 * opens level 3 but leaves its story card up, so a test starts play itself, with startPlay or by
 * closing the story. Hearts and points are counted from the pictures in view, while the layer
 * itself serves to turn its coordinates into window ones. Tests about bombs rely on cutFruit
 * leaving bombs alone, so that hearts go just where touchBomb or a waiting finger takes them.
 */
#include "Classes/levels/timed/Fruit_Crush_Game.h"
#include "tests/GameTest.h"
#include "tests/levels/timed/PlayTimedGames.h"

namespace game::timed {
namespace {

constexpr const char* kBomb = "p3_MainFruit13.png";

class FruitGameTest : public GameTest {
protected:
    void SetUp() override { game.openLevel(3); }

    int emptyHearts() const { return static_cast<int>(matching(game, "p3_Lifeheart1.png").size()); }
    Vec2 inWindow(Vec2 point) const { return game.layer<Fruit_Crush_Game>()->toWorld().apply(point); }
    void touchBomb() { game.tap(waitFor(game, kBomb).box.centre()); }

    // Cuts before it checks, so the condition sees the state after the latest cut. A failed ASSERT
    // returns from this helper, not from the test that called it.
    void cutUntil(const std::function<bool()>& condition) {
        const auto cutAndCheck = [&] {
            cutFruit(game);
            return condition();
        };
        ASSERT_TRUE(game.waitUntil(cutAndCheck, 35));
    }

    /// Puts a finger where the bomb now in the air will leave the window, if it is high enough to take a
    /// while.
    void lieInWaitForBomb() {
        const auto bomb = game.find(kBomb);
        if (!bomb || bomb->node->position().y < 200) return;
        // Three places one frame apart give two speeds, and the change between the speeds is the
        // gravity per frame. Heights of 500, 510 and 517 give speeds of 10 and 7 and a gravity of
        // -3. The loop below adds gravity to the speed before it moves the place, so the next
        // heights are 521 and 522.
        std::array<Vec2, 3> seen;
        for (Vec2& place : seen) {
            game.step();
            place = bomb->node->position();
        }
        Vec2 place = seen[2], speed = seen[2] - seen[1];
        const Vec2 gravity = speed - (seen[1] - seen[0]);
        while (place.y > -80) place += speed += gravity;
        // The predicted place is in the layer's coordinates, but touches are given in the
        // window's.
        game.down(inWindow(place));
    }
};

TEST_F(FruitGameTest, AFruitGivesHalvesThatRipenIntoQuartersForThreeCutsInAll) {
    startPlay(game);
    const Shown fruit = waitFor(game, "p3_MainFruit*");
    // The tag is the number in the names of the halves, and is read while the whole fruit is still
    // there.
    const int number = fruit.node->tag();
    game.wait(0.2);
    game.down(game.placeOf(fruit.name));
    game.wait(0.1);
    game.up({0, 0});
    EXPECT_EQ(score(game), 1);
    EXPECT_FALSE(game.shows(fruit.name));

    game.wait(0.15);
    for (const char side : {'L', 'R'}) {
        game.tapOn(format("p3_Fruit%d_%c.png", number, side));
        game.tapOn(format("p3_Fruit%d_%c1.png", number, side));
        EXPECT_TRUE(game.shows(format("p3_Fruit%d_%c2.png", number, side)));
    }
    // Five touches make three points: one for the whole fruit and two for the four taps on its
    // halves.
    EXPECT_TRUE(game.shows("3/60"));
    EXPECT_EQ(game.count("sound", "fruit cut.mp3"), 4);
    EXPECT_EQ(game.count("sound", "Cutting.mp3"), 2);
}

TEST_F(FruitGameTest, AFingerPutDownDuringTheCountdownCutsNothingUntilItIsLifted) {
    game.closeStory();
    game.down(kCentre);
    const Shown fruit = waitFor(game, "p3_MainFruit*");
    game.move(fruit.box.centre());
    EXPECT_EQ(score(game), 0);
    game.up(kCentre);
    game.tapOn(fruit.name);
    EXPECT_EQ(score(game), 1);
}

TEST_F(FruitGameTest, TheThirdBombLosesEvenWithEnoughCuts) {
    startPlay(game);
    for (int bombs = 1; bombs <= 2; ++bombs) {
        touchBomb();
        EXPECT_EQ(emptyHearts(), bombs);
    }
    // Waits for both at once, so that the third bomb is touched on a score that would otherwise
    // win.
    cutUntil([&] { return score(game) >= 60 && game.shows(kBomb); });
    touchBomb();
    // The bar and the number of throws are noted right after the touch. If they are unchanged
    // almost eleven seconds later, the play has really stopped and does not run on behind the
    // result.
    const float frozenAt = barPercentage(game);
    const int throws = game.count("sound", "throw.mp3");
    game.wait(0.9);
    EXPECT_FALSE(showsResult(game));
    game.wait(10);
    EXPECT_EQ(emptyHearts(), 3);
    EXPECT_EQ(matching(game, "congrates_bg*").size(), 1);
    EXPECT_FALSE(showsWin(game));
    EXPECT_EQ(barPercentage(game), frozenAt);
    EXPECT_EQ(game.count("sound", "throw.mp3"), throws);
}

TEST_F(FruitGameTest, AThirdBombAfterAWonEndChangesNothing) {
    startPlay(game);
    // Only in some plays is the last bomb still in the air when the bar is full.
    for (int plays = 0; plays < 20; ++plays) {
        touchBomb();
        touchBomb();
        cutUntil([&] { return barPercentage(game) > 99.5f; });
        lieInWaitForBomb();
        game.waitUntil([&] { return barPercentage(game) == 100; }, 1);
        // Read as soon as the bar is full: the play counts if it is won by then with two hearts
        // gone, so that a third heart lost later must come from the waiting finger.
        const bool wasWon = score(game) >= 60 && emptyHearts() == 2;
        game.wait(3);
        game.up(kCentre);
        if (wasWon && emptyHearts() == 3) {
            EXPECT_EQ(matching(game, "congrates_bg*").size(), 1);
            EXPECT_TRUE(showsWin(game));
            // A lost play leaves 0 here, so 1 shows that the late bomb has not turned the win into
            // a loss.
            EXPECT_EQ(viewstatus, 1);
            return;
        }
        playAgain(game);
    }
    FAIL() << "no bomb fell on the finger after the end";
}

TEST_F(FruitGameTest, WarnsOfTheBombOnceAndPraisesAtMostEveryFourSeconds) {
    startPlay(game);
    waitFor(game, kBomb);
    playToResult(game, [&] { cutFruit(game); });
    EXPECT_EQ(game.count("sound", "Be careful with the bomb.mp3"), 1);

    const std::set<std::string> praise = {"Awesome.mp3",      "Good Job.mp3", "Good.mp3",   "Great.mp3",
                                          "Mind Blowing.mp3", "Smart.mp3",    "Superb.mp3", "Very Good.mp3"};
    std::vector<double> times;
    for (const replay::Event& event : game.events) {
        if (event.kind == "sound" && praise.contains(event.name)) times.push_back(event.time);
    }
    // With fewer than two times the loop below would check nothing.
    EXPECT_GE(times.size(), 4);
    // The 0.05 s below four seconds leaves room for events that fall on whole frames.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 3.95);
}

}  // namespace
}  // namespace game::timed
