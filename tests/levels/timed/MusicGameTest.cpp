#include "tests/GameTest.h"
#include "tests/levels/timed/PlayTimedGames.h"

namespace game::timed {
namespace {

constexpr const char* kWrongNote = "Music_Note_(1).png";

int pointsOf(int note) { return std::array{0, 1, 1, 2, 2, 3, 3}.at(note); }

class MusicGameTest : public GameTest {
protected:
    void SetUp() override {
        game.openLevel(2);
        startPlay(game);
    }

    /// Keeps tapping the good notes until a wrong one comes, and taps that too. Returns what it did to the
    /// score.
    int tapWrongNote() {
        game.waitUntil([this] {
            tapGoodNote(game);
            const auto wrong = game.find(kWrongNote);
            return wrong && wrong->box.centre().y > 100;
        });
        const int before = score(game);
        game.tapOn(kWrongNote);
        const int change = score(game) - before;
        EXPECT_TRUE(game.shows("-5"));
        EXPECT_TRUE(game.shows("Phase2_Blast.png"));
        game.wait(0.35);
        return change;
    }
};

TEST_F(MusicGameTest, ATapScoresItsNoteOnceAndShowsItForAMoment) {
    const Shown note = waitFor(game, "Phase2_Music_Note?.png");
    const int points = pointsOf(note.node->parent()->tag());
    game.tap(note.box.centre());
    game.tap(note.box.centre());
    EXPECT_EQ(score(game), points);
    EXPECT_TRUE(game.shows(format("+%d", points)));
    EXPECT_TRUE(game.shows("P2_YellowBlast.png"));
    EXPECT_TRUE(game.shows(note.name));

    game.wait(0.5);
    EXPECT_FALSE(game.shows(format("+%d", points)));
    EXPECT_FALSE(game.shows("P2_YellowBlast.png"));
}

TEST_F(MusicGameTest, AMissCostsItsPointsUntilThePlayHasEnded) {
    // The first four bubbles reach the top before the idle player loses; the fifth does so on that very
    // frame.
    int expected = 0;
    for (int lane = 0; lane < 4; ++lane) {
        game.waitUntil(
            [&] { return barPercentage(game) >= (2.0f + 0.5f * static_cast<float>(lane)) / 0.3f; });
        const auto bubbles = matching(game, "Phase2_Bubble.png");
        const auto atTwoThirds = [](const Shown& each) { return std::abs(each.box.centre().y - 583) < 100; };
        expected -= pointsOf(std::ranges::find_if(bubbles, atTwoThirds)->node->tag());
    }
    game.waitUntil([&] { return barPercentage(game) >= 16; });
    EXPECT_EQ(score(game), expected);

    playToResult(game);
    const int finalScore = score(game);
    game.wait(3);
    EXPECT_EQ(score(game), finalScore);
    EXPECT_THAT(matching(game, "Phase2_Bubble.png"), IsEmpty());
}

TEST_F(MusicGameTest, WrongNotesCostFiveAndTheThirdLoses) {
    EXPECT_EQ(tapWrongNote(), -5);
    EXPECT_EQ(tapWrongNote(), -5);
    game.waitUntil([&] {
        tapGoodNote(game);
        return barPercentage(game) > 20;
    });
    EXPECT_FALSE(showsResult(game));
    tapWrongNote();
    EXPECT_TRUE(game.shows("congrates_bg0.png"));
}

TEST_F(MusicGameTest, EveryCheckpointNeedsATapButTheLastStretchNone) {
    for (const auto& [lastTapBefore, endsAt] : {std::pair{14.0f, 30.0f}, {58, 75}, {88, 100}}) {
        playToResult(game, [&] {
            if (barPercentage(game) < lastTapBefore) tapGoodNote(game);
        });
        EXPECT_NEAR(barPercentage(game), endsAt, 0.1);
        playAgain(game);
    }
}

TEST_F(MusicGameTest, ReplayCountsDownOverTheOldPlayAndNotAgainInTheNew) {
    playToResult(game);
    tapResultButton(game, "playagain_button1.png");
    forgetEvents(game);
    game.wait(1.2);
    EXPECT_FALSE(showsResult(game));
    EXPECT_TRUE(game.shows("StartScreen_1.png"));
    game.wait(3.4);
    EXPECT_THAT(game.names("scene"), ElementsAre("Phase2_Music"));
    EXPECT_THAT(matching(game, "StartScreen_*"), IsEmpty());
    EXPECT_EQ(barPercentage(game), 0);

    game.wait(4);
    EXPECT_THAT(game.names("sound"), testing::UnorderedElementsAre("Three,Two,One Go.mp3", "3,2,1,GO.mp3"));
    EXPECT_NEAR(barPercentage(game), 3.8 / 0.3, 0.3);
}

TEST_F(MusicGameTest, TheMenuButtonStillLeavesIfThePlayIsLostJustAfterItsPress) {
    game.waitUntil([&] { return barPercentage(game) > 16; });
    game.tapOn("UI_menu.png");
    game.wait(0.3);
    ASSERT_TRUE(showsResult(game));
    game.waitForScene("LevelScreen", 1);
    EXPECT_TRUE(input().isEnabled());
    EXPECT_FALSE(isTryPopupOpen);
}

}  // namespace
}  // namespace game::timed
