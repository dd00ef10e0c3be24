/*
 * Checks the story card and the result popup, mostly over a level with no content of its own, so
 * whatever shows or sounds comes from the overlay. enterLevel sets the globals the overlay depends
 * on, swaps the scene in without a fade and notes the time. timeOfStart then measures how long the
 * story holds the level back, and showResult puts the popup on a level whose story is already
 * told. One test instead lays out the story texts in each language without playing.
 */
#include "Classes/frame/Language.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/TryAgain_Popup.h"
#include "engine/text/Typesetter.h"
#include "tests/GameTest.h"

namespace game {
namespace {

/// The least that a level is: a story, and a Back key that skips it.
struct BareLevel : Screen<BareLevel> {
    void init() override { addStoryPanel(100, scaleY); }
    void onBackKey() override { skipStory(); }
    // Counts calls instead of setting a flag, so a story that hands over twice is noticed.
    void View_Start() override { ++starts; }
    int starts = 0;
};

class OverlayTest : public GameTest {
protected:
    Handle<BareLevel> enterLevel(int phase, bool storyTold = false) {
        RunningPhase = phase;
        // Set before the scene is created, because the card is added while the level initialises.
        IsFirstTimeStory[phase] = storyTold;
        director().replaceScene(BareLevel::createScene());
        input().setEnabled(true);
        // Makes the new scene the running one without moving the clock, so the layer can be
        // fetched and the start time is exact.
        director().advance(0);
        entered = game.now();
        return game.layer<BareLevel>();
    }
    double timeOfStart(const Handle<BareLevel>& level) {
        EXPECT_TRUE(game.waitUntil([&] { return level->starts > 0; }));
        const double time = game.now() - entered;
        // Ten more seconds give a second start or a leftover timer the chance to show itself.
        game.wait(10);
        EXPECT_EQ(level->starts, 1);
        EXPECT_FALSE(isStatingScreen);
        EXPECT_TRUE(IsFirstTimeStory[RunningPhase]);
        // The level has no pictures or texts, so anything still listed would be a remnant of the
        // card.
        EXPECT_THAT(game.nodes(), IsEmpty());
        return time;
    }
    void showResult(int phase, int status) {
        viewstatus = status;
        enterLevel(phase, true)->add(TryAgain_Popup::create(), {.z = 1000});
        game.wait(1);
    }

    double entered = 0;
};

TEST_F(OverlayTest, AStoryClosesOnItsTimerOrUnseenIfAlreadyTold) {
    EXPECT_NEAR(timeOfStart(enterLevel(5)), 6.92 + 0.25, 0.04);
    EXPECT_NEAR(timeOfStart(enterLevel(1)), 6.38, 0.04) << "level 1 starts without the slide-out";
    // A story already told adds no sound, so the list below holds those of the first two levels
    // alone.
    EXPECT_NEAR(timeOfStart(enterLevel(3, true)), 0.3, 0.04);
    EXPECT_THAT(game.names("sound"), ElementsAre("panel open.mp3", "Story 5.mp3", "panel close.mp3",
                                                 "panel open.mp3", "Story 1.mp3"));
}

TEST_F(OverlayTest, AStoryClosesByItsButtonOnceItHasArrived) {
    const auto level = enterLevel(5);
    game.wait(0.7);
    // Before the card takes taps: where the sliding card shows the button, and where the button is tested,
    // which is its place on the card at rest.
    game.tapOn("Story_Close.png");
    game.tap({128, 660});
    // Brings the closing tap to exactly 2 s: four frames went on the taps above and two go on the
    // tap at the centre, which the six subtracted here make up for.
    game.wait(1.3 - 6 * game.kFrame);
    game.tap(kCentre);
    game.tapOn("Story_Close.png");
    // A repeated tap must not start the closing again; timeOfStart checks that the level starts
    // once.
    game.tapOn("Story_Close.png");
    EXPECT_THAT(game.names("stop"), Contains("Story 5.mp3"));
    EXPECT_NEAR(timeOfStart(level), 2 + 0.65, 0.04);
}

TEST_F(OverlayTest, AStoryClosesAtOnceOnBackButNotInItsFirstSecond) {
    const auto level = enterLevel(6);
    game.wait(0.9);
    game.back();
    game.wait(0.6);
    game.back();
    EXPECT_THAT(game.names("stop"), Contains("Story 6.mp3"));
    // The second Back comes after 54 + 1 + 36 frames, about 1.52 s, so the level starts at once,
    // without the 0.65 s the button takes.
    EXPECT_NEAR(timeOfStart(level), 1.5, 0.04);
}

TEST_F(OverlayTest, TheMapIgnoresTapsUnderItsStoryAndBackClosesOnlyThat) {
    director().replaceScene(LevelScreen::createScene());
    game.wait(3);
    game.tapOn("UI_home.png");
    EXPECT_EQ(game.count("host", "showMore"), 0);
    game.back();
    game.wait(2);
    EXPECT_EQ(game.scene(), "LevelScreen");
    EXPECT_FALSE(isStatingScreen);
    // The call is missing while the card is up and comes once after it closes, while the scene
    // check shows that Back did not leave the map.
    EXPECT_EQ(game.count("host", "showMore"), 1);
}

TEST_F(OverlayTest, EveryStoryInEveryLanguageHasItsGlyphsAndFitsItsBox) {
    for (int language = 0; language < 55; ++language) {
        chooseLanguage(language);
        // Fetched anew for each language, since the style follows the language just chosen.
        TextStyle style = translatedTextStyle(22);
        style.box = {490, 120};
        for (const PropertyList& texts : towerPositions.items) {
            const SetText set = typesetter().set(QebMultiLanguageString(texts.key), style);
            EXPECT_EQ(set.missingGlyphs, 0) << texts.key << " in " << style.language;
            // The box limits the width to 490, and longer texts grow in height, so the height is
            // what shows an overflow.
            EXPECT_LE(set.size.height, 120) << texts.key << " in " << style.language;
        }
    }
}

TEST_F(OverlayTest, AWinOffersNextAndOnlyTheFirstButtonTappedCounts) {
    showResult(3, 1);
    EXPECT_TRUE(game.shows("congrates_bg1.png") && game.shows("thanks.png"));
    EXPECT_THAT(game.names("sound"), ElementsAre("panel open.mp3", "Congratulations.mp3"));
    game.tapOn("TryAgain_Next.png");
    game.tapOn("thanks-button.png");
    EXPECT_EQ(game.count("sound", "other button.mp3"), 1) << "the second tap finds the popup busy";
    game.waitForScene("Phase4", 1.6);
    EXPECT_EQ(RunningPhase, 4);
    EXPECT_FALSE(isTryPopupOpen);
}

TEST_F(OverlayTest, AFailureHasNoNextAndItsTranslatedTitleIsFitted) {
    chooseLanguage(languageIndex("ru"));
    showResult(4, 0);
    EXPECT_FALSE(game.shows("TryAgain_Next.png") || game.shows("playagain_play-again0.png"));
    // The title is looked up by its translated text; if no such label shows, value() throws and
    // the test fails.
    EXPECT_LE(game.find(QebMultiLanguageString("Play Again?")).value().box.width, 270);
    EXPECT_THAT(game.names("sound"), Contains("Play Again.mp3"));
    game.tapOn("playagain_button0.png");
    game.waitForScene("LevelScreen", 1.6);
}

}  // namespace
}  // namespace game
