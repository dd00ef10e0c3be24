/*
 * Runs the same tests on the three timed levels: winning and losing, timing, leaving and
 * replaying. kLevels holds what differs between them, including the move that plays each one, so
 * the test bodies name no level except where the sorting game is opened after another. Times are
 * measured from the story's close or from the full bar, with 0.05 s of tolerance. Several tests
 * press a button just before or after a play ends, to check that the globals and the scene still
 * come out right. The last test goes through the levels in a row.
 */
#include "tests/GameTest.h"
#include "tests/levels/timed/PlayTimedGames.h"

namespace game::timed {
namespace {

constexpr const char* kFade = "RoundFadeTransition";

// What sets one timed level apart from the others. Times are in seconds, and voiceAt and
// idleResultAt both count from the moment the story closes.
struct Level {
    int number;
    const char* scene;
    const char* voice;
    double voiceAt;
    double idleResultAt;  ///< when a player who does nothing has lost
    int target;
    double wonResultAfter;  ///< from the full bar to the result of a won play
    double inputBackAfter;  ///< from the full bar to when touches count again; 0 if they never stopped
    void (*move)(Driver&, int limit);
};

// The music game stands out: idling loses it at its first checkpoint instead of at the end, and a
// win shows its result on the frame of the full bar, without ever switching touches off.
constexpr Level kLevels[] = {
    {2, "Phase2_Music", "Let's play some Melodious Music.mp3", 3.68, 7.8, 60, 0, 0, tapGoodNote},
    {3, "Fruit_Crush_Game", "Saw your cooking skills.mp3", 3.9, 33.0, 60, 1.0, 1.5, cutFruit},
    {4, "Phase4", "Let's short it out.mp3", 3.9, 37.8, 30, 1.0, 1.5, sortBook},
};

class TimedGameTest : public GameTest, public testing::WithParamInterface<Level> {
protected:
    void SetUp() override { game.openLevel(level.number); }

    /// Misses cost points in the music game, so steering for a score may take several plays.
    void playToExactly(int wanted) {
        for (int plays = 0; plays < 30; ++plays) {
            // The move stops at the wanted score but starts again if a miss takes points away. On
            // success this returns with the result still showing, which playAgain needs.
            playToResult(game, [&] { level.move(game, wanted); });
            if (score(game) == wanted && barPercentage(game) == 100) return;
            playAgain(game);
        }
        FAIL() << "no play ended on " << wanted;
    }

    const Level& level = GetParam();
};

TEST_P(TimedGameTest, OneBelowTheTargetFailsAndAfterReplayTheTargetWins) {
    startPlay(game);
    // With 59 for a target of 60 the play is lost, and with 60 it is won, so the target itself is
    // enough.
    playToExactly(level.target - 1);
    EXPECT_TRUE(game.shows("congrates_bg0.png"));
    EXPECT_FALSE(game.shows("TryAgain_Next.png"));
    EXPECT_EQ(game.count("sound", "PARTICLE.mp3"), 0);

    playAgain(game);
    EXPECT_EQ(RunningPhase, level.number);
    EXPECT_EQ(score(game), 0);
    playToExactly(level.target);
    EXPECT_TRUE(showsWin(game));
    game.wait(0.2);
    EXPECT_EQ(game.count("sound", "PARTICLE.mp3"), 1);
    // The story was told when the level was opened; the replay must not tell it again.
    EXPECT_EQ(game.count("sound", format("Story %d.mp3", level.number)), 1);
}

TEST_P(TimedGameTest, CountsDownSpeaksAndRunsOut) {
    game.closeStory();
    const double start = game.now();
    for (int picture = 1; picture <= 4; ++picture) {
        // Looks at 0.72, 1.44, 2.16 and 2.88 s, each time while the next of the four pictures is
        // up.
        game.wait(0.72);
        EXPECT_TRUE(game.shows(format("StartScreen_%d.png", picture))) << picture;
    }
    game.waitUntil([&] { return game.count("sound", level.voice) > 0; });
    EXPECT_NEAR(game.now() - start, level.voiceAt, 0.05);
    EXPECT_THAT(matching(game, "StartScreen_*"), IsEmpty());

    game.waitUntil([&] { return showsResult(game); }, 40);
    EXPECT_NEAR(game.now() - start, level.idleResultAt, 0.05);
    EXPECT_EQ(viewstatus, 0);
}

TEST_P(TimedGameTest, AWonPlayRunsToTheFullBarAndThenHandsOver) {
    startPlay(game);
    bool endedEarly = false;
    ASSERT_TRUE(game.waitUntil(
        [&] {
            // sortBook lets 0.3 s pass within a move, so a move near the end could run past the
            // frame on which the bar fills.
            if (barPercentage(game) < 97) level.move(game, INT_MAX);  // so that the full bar is seen at once
            // Collected over all the checks, since a result that came too early would look the
            // same as a proper one by the end.
            endedEarly |= showsResult(game) && barPercentage(game) < 100;
            return barPercentage(game) == 100;
        },
        40));
    const double full = game.now();
    EXPECT_FALSE(endedEarly);
    EXPECT_GT(score(game), level.target);

    // Touches must be off at the full bar in the fruit and sorting games, and still on in the
    // music game, where both waits below end at once.
    EXPECT_EQ(input().isEnabled(), level.inputBackAfter == 0);
    game.waitUntil([&] { return showsResult(game); }, 2);
    EXPECT_NEAR(game.now() - full, level.wonResultAfter, 0.05);
    game.waitUntil([] { return input().isEnabled(); }, 2);
    EXPECT_NEAR(game.now() - full, level.inputBackAfter, 0.05);
    game.wait(0.5);  // the card slides in
    EXPECT_TRUE(showsWin(game));
}

TEST_P(TimedGameTest, BackClosesTheStoryWaitsForTheCountdownAndThenLeavesInSilence) {
    game.wait(0.5);
    game.back();
    EXPECT_FALSE(isStatingScreen);
    game.wait(1);
    game.back();
    game.tapOn("UI_menu.png");
    // Makes 3.25 s since the story closed, still short of the earliest voice at 3.68 s. The last
    // press therefore comes before the voice, and the voice must stay silent although its time
    // passes during the fade.
    game.wait(2.25);
    EXPECT_EQ(game.scene(), level.scene);

    game.back();
    game.waitForScene("LevelScreen", 1.1);
    EXPECT_EQ(game.count("sound", level.voice), 0);
}

TEST_P(TimedGameTest, TheMenuButtonLeavesAPlayButNotAResult) {
    startPlay(game);
    playToResult(game);
    game.tapOn("UI_menu.png");
    game.wait(1);
    EXPECT_EQ(game.scene(), level.scene);

    playAgain(game);
    forgetEvents(game);
    game.tapOn("UI_menu.png");
    // The second tap comes while the level is already being left; one sound shows that it was
    // ignored.
    game.tapOn("UI_menu.png");
    game.waitForScene("LevelScreen", 1.3);
    EXPECT_EQ(game.count("sound", "other button.mp3"), 1);
}

TEST_P(TimedGameTest, APlayThatRunsOutDuringTheFadeLeavesTheSortingGameAlive) {
    game.closeStory();
    // Leaves 0.2 s before an idle play is lost, so the loss falls into the fade. For the music
    // game that is at 7.6 s.
    game.wait(level.idleResultAt - 0.2);
    game.back();
    game.waitForScene("LevelScreen");
    EXPECT_FALSE(isTryPopupOpen);

    // The popup's flag and the level's state are global, so a fresh level has to prove that the
    // late loss has not spoilt them.
    game.openLevel(4);
    startPlay(game);
    sortBook(game);
    EXPECT_EQ(score(game), 1);
}

TEST_P(TimedGameTest, BackJustAfterNextChangesSceneOnce) {
    startPlay(game);
    playToResult(game, [&] { level.move(game, INT_MAX); });
    tapResultButton(game, "TryAgain_Next.png");
    forgetEvents(game);
    game.wait(0.3);
    game.back();
    game.wait(5);
    // One fade and one scene: Back wins over the Next tapped 0.3 s before, and the next level is
    // not loaded as well.
    EXPECT_THAT(game.names("scene"), ElementsAre(kFade, "LevelScreen"));
    EXPECT_EQ(RunningPhase, kMapPhase);
    EXPECT_FALSE(isTryPopupOpen);
}

TEST_P(TimedGameTest, BackJustAfterReplayStillReplays) {
    startPlay(game);
    playToResult(game);
    tapResultButton(game, "playagain_button1.png");
    game.back();
    game.wait(5);
    EXPECT_EQ(game.scene(), level.scene);
    // The first opening and the replay make two; Back has neither stopped the replay nor started
    // another change.
    EXPECT_EQ(game.count("scene", level.scene), 2);
    EXPECT_EQ(RunningPhase, level.number);
    EXPECT_FALSE(isPhase2PlayAgain);
}

INSTANTIATE_TEST_SUITE_P(, TimedGameTest, testing::ValuesIn(kLevels),
                         [](const auto& test) { return test.param.scene; });

using TimedChainTest = GameTest;

TEST_F(TimedChainTest, NextLeadsThroughAllThreeAndOnToTheDressUp) {
    // Just the first level is opened directly. The others are reached through Next, so whatever
    // one level leaves in the globals is carried into the following one.
    game.openLevel(2);
    playMusicGame(game);
    game.waitForScene("Fruit_Crush_Game");
    playFruitGame(game);
    game.waitForScene("Phase4");
    playSortingGame(game);
    game.waitForScene("Dressup_View");
    EXPECT_EQ(RunningPhase, 5);
    EXPECT_FALSE(isTryPopupOpen);
}

}  // namespace
}  // namespace game::timed
