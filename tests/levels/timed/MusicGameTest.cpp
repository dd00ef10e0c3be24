/*
 * Plays the music level and checks its points, bursts, checkpoints and replay. SetUp goes past the
 * story and the countdown, so each test begins on an open play field with the bar already running.
 * That makes time matter: a player who taps nothing loses soon after 16 percent, so tests that
 * need longer keep calling tapGoodNote, often from inside the condition they wait on. The bar
 * takes 0.3 s for one percent, which is why seconds are divided by 0.3 to get percentages.
 */
#include "tests/GameTest.h"
#include "tests/levels/timed/PlayTimedGames.h"

namespace game::timed {
namespace {

constexpr const char* kWrongNote = "Music_Note_(1).png";

// Agrees with the sum in tapGoodNote, (note + 1) / 2: note 5 gives 3. A number above 6 throws.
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
        // The condition itself taps a good note at each check, which carries the play past its
        // checkpoints while it waits.
        game.waitUntil([this] {
            tapGoodNote(game);
            const auto wrong = game.find(kWrongNote);
            return wrong && wrong->box.centre().y > 100;
        });
        // Read after the wait, so that points from the good notes do not count in the change.
        const int before = score(game);
        game.tapOn(kWrongNote);
        const int change = score(game) - before;
        EXPECT_TRUE(game.shows("-5"));
        EXPECT_TRUE(game.shows("Phase2_Blast.png"));
        game.wait(0.35);
        return change;
    }

    /// The notes that rise in their bubbles well inside the window, once there are `count`.
    std::vector<Shown> risingNotes(std::size_t count) {
        std::vector<Shown> notes;
        game.waitUntil([&] {
            notes = matching(game, "Phase2_Music_Note?.png");
            std::erase_if(notes, [](const Shown& note) {
                // A note in a bubble is a child of the bubble's sprite. Callers read the note's
                // number from that parent's tag, so a note outside a bubble is of no use to them.
                const bool isInBubble = dynamic_cast<Sprite*>(note.node->parent()) != nullptr;
                return !isInBubble || !Rect{20, 60, 728, 800}.contains(note.box.centre());
            });
            return notes.size() >= count;
        });
        return notes;
    }
};

TEST_F(MusicGameTest, ATapScoresItsNoteOnceAndShowsItForAMoment) {
    const Shown note = waitFor(game, "Phase2_Music_Note?.png");
    // Taken before the tap, while the note is still in the bubble that carries its number.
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

TEST_F(MusicGameTest, ALaterTapMovesTheBurstButLeavesItsEarlierTimerRunning) {
    const std::vector<Shown> notes = risingNotes(2);
    game.tap(notes[0].box.centre());
    game.wait(0.2);
    // The note has risen during the wait, so its box is read afresh. The search goes by name and
    // could find another note with the same picture, hence the check on the node.
    const std::optional<Shown> second = game.find(notes[1].name);
    ASSERT_TRUE(second && second->node == notes[1].node);
    const std::string points = format("+%d", pointsOf(second->node->parent()->tag()));
    game.tap(second->box.centre());
    // Counted from the first tap, the second comes at about 0.2 s and the checks at 0.35, 0.6 and
    // 0.75 s. At 0.35 the burst is gone though the second tap is just 0.15 s old. At 0.6 the
    // points still show, which they would not if their time had run from the first tap.
    game.wait(0.15);
    EXPECT_FALSE(game.shows("P2_YellowBlast.png")) << "parked by the first tap's timer";
    game.wait(0.25);
    EXPECT_TRUE(game.shows(points)) << "the points start their time again";
    game.wait(0.15);
    EXPECT_FALSE(game.shows(points));
}

TEST_F(MusicGameTest, ABubbleThatWaitsForItsFirstNoteTakesNoTap) {
    game.native("ScaleMyView", "9");  // a banner so tall that the bubbles waiting below come into the window
    game.wait(0.5);
    const std::vector<Shown> bubbles = matching(game, "Phase2_Bubble.png");
    const auto isRising = [](const Shown& bubble) { return bubble.node->hasActions(); };
    // Looks for a bubble at rest whose centre no rising bubble covers, since a tap there could
    // otherwise land on the rising one.
    const auto waiting = std::ranges::find_if(bubbles, [&](const Shown& each) {
        const auto coversIt = [&](const Shown& other) {
            return isRising(other) && other.box.contains(each.box.centre());
        };
        return !isRising(each) && std::ranges::none_of(bubbles, coversIt);
    });
    ASSERT_NE(waiting, bubbles.end());
    forgetEvents(game);
    game.tap(waiting->box.centre());
    EXPECT_THAT(game.names("sound"), IsEmpty());
    EXPECT_TRUE(game.shows("00"));
    EXPECT_EQ(waiting->node->scale().x, 1);
}

TEST_F(MusicGameTest, AMissCostsItsPointsUntilThePlayHasEnded) {
    // The first four bubbles reach the top before the idle player loses; the fifth does so on that very
    // frame.
    int expected = 0;
    for (int lane = 0; lane < 4; ++lane) {
        // The waits end at 2, 2.5, 3 and 3.5 s of play, when the next bubble is near a height of
        // 583. Its tag is read there because the bubble is gone once it has been missed. Tags 1,
        // 4, 5 and 6 would make the expected score -(1 + 2 + 3 + 3) = -9.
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
    // The play has gone on well after the second wrong note, so two alone do not lose it.
    EXPECT_FALSE(showsResult(game));
    tapWrongNote();
    EXPECT_TRUE(game.shows("congrates_bg0.png"));
}

TEST_F(MusicGameTest, EveryCheckpointNeedsATapButTheLastStretchNone) {
    // Each pair holds the percentage at which the tapping stops and the one at which the play then
    // ends. Tapping up to 14 passes the checkpoint soon after 16 but fails the one at 30; stopping
    // at 58 fails at 75; after 88 the bar fills without another tap.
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
    // From here on the events hold just the replay, so one scene and two sounds prove that neither
    // the loading nor the countdown happens twice.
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
    // The bar was still at 0 four seconds earlier and has now run for about 3.8 s, which is 12.7
    // percent.
    EXPECT_NEAR(barPercentage(game), 3.8 / 0.3, 0.3);
}

TEST_F(MusicGameTest, TheMenuButtonStillLeavesIfThePlayIsLostJustAfterItsPress) {
    // An idle play is lost a little after 16 percent, so the press comes just before the loss. The
    // ASSERT below makes sure that the result did come up before the scene changed.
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
