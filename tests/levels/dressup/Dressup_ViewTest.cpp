/*
 * Plays the dress-up level by simulated touches and checks what ends up on the princess, which
 * sounds were heard and which scene follows. Results are read from outside: slot opacities on her
 * skeleton, pictures in the window, recorded events and selection globals such as Selected_Dress.
 * The waits between taps belong to the tests, because flights, page turns and voices take time and
 * a tap that comes too early is expected to do nothing. The DressupStartTest cases open level 5
 * themselves; the others start from what DressupTest has set up.
 */
#include "Classes/levels/dressup/Dressup_View.h"

#include <regex>

#include "tests/levels/dressup/DressupTest.h"

namespace game {
namespace {

using testing::UnorderedElementsAre;

class Dressup_ViewTest : public DressupTest {
protected:
    Skeleton& princess() const {
        return dynamic_cast<Skeleton&>(*game.find("Girl_Dressup_Character.json").value().node);
    }

    /// The opaque slots among those of the wardrobe.
    std::vector<std::string> worn() const {
        // regex_match must cover the whole name, so "D_2_back" and "L_g_10" pass while slots of
        // her body drop out and the lists below stay exact.
        const std::regex wardrobe{"([DCSEN]|[LR]_g)_.*|Default_dress"};
        std::vector<std::string> slots;
        for (const auto& slot : princess().data().slots) {
            if (std::regex_match(slot.name, wardrobe) && princess().slotAlpha(slot.name) > 0)
                slots.push_back(slot.name);
        }
        return slots;
    }

    // Polls for up to half a second until the thumbnail leaves its upright angle, so a false
    // result costs the full wait. The thumbnail's page must be showing, since value() throws when
    // nothing was found.
    bool wiggles(Category category, int item) {
        const Handle<Node> thumbnail = game.find(thumbnailOf(category, item)).value().node;
        return game.waitUntil([&] { return thumbnail->rotation() != 0; }, 0.5);
    }

    // Adds up six voices so that a test can count praises without knowing which one was picked.
    int praises() const {
        return played("Beautiful.mp3") + played("Fantastic One.mp3") + played("Good.mp3") +
               played("I Love It.mp3") + played("Uuhh,Very Unique.mp3") + played("Wow.mp3");
    }
};

using DressupStartTest = GameTest;

TEST_F(DressupStartTest, PlaysFromTheMapToTheNextLevel) {
    game.openLevel(5);
    playDressup(game);
    game.waitForScene("Phase6");
    for (const Category category : kCategories) EXPECT_EQ(selectedItem(category), kTestOutfit[category]);
    EXPECT_EQ(game.count("sound", "Right Sign.mp3"), 6);
    EXPECT_EQ(game.count("sound", "Wow this is so perfect look,Thank you for your help.mp3"), 1);
}

TEST_F(DressupStartTest, BackClosesTheStoryAndTapsWaitForTheIntro) {
    game.openLevel(5);
    game.wait(0.5);
    game.back();
    EXPECT_FALSE(isStatingScreen);
    game.wait(3.5);
    EXPECT_EQ(game.count("sound", "It's Zirvel Princess Dress Up Time.mp3"), 1);
    // At 3.5 seconds after the story closed the intro still holds taps back, so this one must not
    // leave the level.
    game.tapOn("UI_next.png");
    game.wait(0.5);
    EXPECT_EQ(game.scene(), "Dressup_View");

    // Four seconds in, taps count. These two come without a wait between them, and the first has
    // to win: the level screen follows, not the next level.
    game.tapOn("UI_menu.png");
    game.tapOn("UI_next.png");
    game.waitForScene("LevelScreen", 2);
}

TEST_F(Dressup_ViewTest, EveryItemCanBeReachedAndWorn) {
    // With these numbers the gloves fill four pages, the last holding one item, and the earrings
    // seven, the last holding two.
    constexpr ByCategory<int> kCounts{{15, 10, 10, 12, 20, 20}};
    constexpr ByCategory<int> kPerPage{{3, 5, 3, 4, 3, 5}};
    int checklists = 0;
    for (const Category category : kCategories) {
        openCategory(game, category);
        for (int first = 1; first <= kCounts[category]; first += kPerPage[category]) {
            // On the gloves' last page first is 10, so min(12, 10) gives 10 and one thumbnail is
            // expected.
            const int last = std::min(first + kPerPage[category] - 1, kCounts[category]);
            SCOPED_TRACE(thumbnailOf(category, first));
            EXPECT_EQ(std::ssize(showing("Dressup_Thum")), last - first + 1);
            // Opacity 150 marks a button with nowhere to go. It is Next on the first page and Prev
            // on the last, because Prev is the button that pages towards higher numbers.
            EXPECT_EQ(game.find("Dressup_Next_Button.png")->opacity, first == 1 ? 150 : 255);
            EXPECT_EQ(game.find("Dressup_Prev_Button.png")->opacity, last == kCounts[category] ? 150 : 255);
            for (int item = first; item <= last; ++item) {
                tapAndWait(thumbnailOf(category, item), 1.5);
                EXPECT_EQ(selectedItem(category), item);
                // The checklist opens by itself during the run and would cover the panel, so it is
                // closed before the next tap. Over all the items this has to happen once.
                if (game.shows("Story_Close.png")) {
                    ++checklists;
                    game.back();
                    game.wait(0.8);
                }
            }
            tapAndWait("Dressup_Prev_Button.png", 1.1);
        }
    }
    // Items were tapped in rising order and each replaced the one before, so the highest number of
    // each category remains. Gloves fill a left and a right slot.
    EXPECT_THAT(worn(), UnorderedElementsAre("D_15", "C_10", "L_g_10", "R_g_10", "S_12", "E_20", "N_20"));
    EXPECT_EQ(checklists, 1);
}

TEST_F(Dressup_ViewTest, AnItemArrivesAfterItsFlightAndASecondTapTakesItOff) {
    wear(game, kDress, 2);
    // Dress 2 is drawn in two slots. D_Crown and S_0 show as long as no crown or shoes are chosen.
    EXPECT_THAT(worn(), UnorderedElementsAre("D_2_back", "D_2_up", "D_Crown", "S_0"));

    // The second tap falls into the flight of dress 3 and is ignored. The selection changes at
    // once, but the old dress stays on her until the flying picture, still close to its thumbnail
    // here, has arrived.
    game.tapOn(thumbnailOf(kDress, 3));
    game.tapOn(thumbnailOf(kDress, 1));
    EXPECT_EQ(Selected_Dress, 3);
    EXPECT_THAT(worn(), Contains("D_2_up"));
    EXPECT_LT(distance(game.placeOf("Dressup_Use_Dress3.png"), game.placeOf(thumbnailOf(kDress, 3))), 100);
    game.wait(0.3);
    EXPECT_THAT(worn(), UnorderedElementsAre("D_3", "D_Crown", "S_0"));
    EXPECT_TRUE(wiggles(kDress, 3));
    EXPECT_FALSE(wiggles(kDress, 2));

    // Lets the sounds of the first choice run out before the events are cleared, so the list below
    // holds just those of the second tap.
    game.wait(5);
    forgetEvents();
    game.tapOn(thumbnailOf(kDress, 3));
    // Taking an item off needs no flight: the selection is 0 and the plain dress is back right
    // after the tap, without a praise.
    EXPECT_EQ(Selected_Dress, 0);
    EXPECT_THAT(worn(), UnorderedElementsAre("D_Dress_New", "D_Crown", "S_0"));
    EXPECT_FALSE(wiggles(kDress, 3));
    EXPECT_THAT(game.names("sound"), ElementsAre("main panel tap.mp3"));
}

TEST_F(Dressup_ViewTest, TheOutfitIsKeptForTheNextVisitButTheTicksAreNot) {
    finishDressing(game);
    game.back();
    game.waitForScene("LevelScreen");
    game.openLevel(5);
    startDressup(game);
    // These slots are kTestOutfit again, dress 2 to necklace 6, although the level was left and
    // opened anew. Progress is not kept with them, so Done is missing and the checklist has no
    // ticks.
    EXPECT_THAT(worn(),
                UnorderedElementsAre("D_2_back", "D_2_up", "C_7", "L_g_10", "R_g_10", "S_5", "E_19", "N_6"));
    EXPECT_FALSE(game.shows("UI_done.png"));
    openCategory(game, kDress);
    EXPECT_TRUE(wiggles(kDress, 2));
    tapAndWait("Dressup_Checklist_Btn.png", 3);
    EXPECT_THAT(showing("Dressup_Right"), IsEmpty());
}

TEST_F(Dressup_ViewTest, VoicesDoNotTalkOverEachOther) {
    wear(game, kCrown, 1);
    game.wait(2);
    EXPECT_EQ(played("Choose your favorite crown.mp3"), 1);
    // The prompt for the crowns is still being spoken when the first crown arrives, so its praise
    // is dropped, not put off.
    EXPECT_EQ(praises(), 0);

    // Three crowns in 4.5 seconds earn one praise between them, as a voice is still speaking for
    // the others.
    for (const int item : {2, 3, 4}) tapAndWait(thumbnailOf(kCrown, item), 1.5);
    EXPECT_EQ(praises(), 1);
    tapAndWait(thumbnailOf(kCrown, 5), 1);
    EXPECT_EQ(praises(), 2);

    // Unlike a praise, a new prompt does not give way: opening the gloves cuts off the prompt for
    // the shoes.
    openCategory(game, kShoes);
    openCategory(game, kGloves);
    EXPECT_THAT(game.names("stop"), Contains("Select the Foot Wears.mp3"));
}

TEST_F(Dressup_ViewTest, SheReactsOnceAtATimeAndHerIdleQueueStaysShort) {
    wear(game, kCrown, 1);
    const std::vector<std::string> reaction = princess().animationsOn(kTrack);
    EXPECT_THAT(reaction, ElementsAre(testing::AnyOf("Laughing", "Wear_Crown"), "Idle"));
    game.wait(1);
    // The second crown comes while she still reacts to the first. It must not queue another
    // reaction, so only the idle animation is left afterwards.
    tapAndWait(thumbnailOf(kCrown, 2), 1.2);
    EXPECT_THAT(princess().animationsOn(kTrack), ElementsAre("Idle"));

    // Two minutes of idling: at least one animation must remain, or she would freeze, and at most
    // three, or the queue would grow with time.
    game.wait(120);
    EXPECT_THAT(princess().animationsOn(kTrack),
                testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(3))));
}

TEST_F(Dressup_ViewTest, ThePanelIgnoresTapsThatComeTooSoonOrFromUnderAnOverlay) {
    openCategory(game, kEarrings);
    // With the sub panel open this tap must do nothing. The second page tap below, 0.9 seconds
    // after the first, comes before the turn has ended, so the panel stands on page two (earrings
    // 4 to 6) and not on page three.
    game.tapOn("Dressup_MainPanelItem6.png");
    tapAndWait("Dressup_Prev_Button.png", 0.9);
    tapAndWait("Dressup_Prev_Button.png", 1);
    const std::vector<std::string> secondPage{thumbnailOf(kEarrings, 4), thumbnailOf(kEarrings, 5),
                                              thumbnailOf(kEarrings, 6)};
    EXPECT_EQ(showing("Dressup_Thum"), secondPage);

    for (const char* overlay : {"Dressup_Checklist_Btn.png", "UI_camera.png"}) {
        tapAndWait(overlay, 2);
        // Clearing after the overlay has opened leaves out its own sounds. A tap that got through
        // to a button below would add one.
        forgetEvents();
        for (const char* below : {"Dressup_Prev_Button.png", "Dressup_Thumb_Earring4.png", "UI_menu.png"})
            tapAndWait(below, 0.5);
        EXPECT_THAT(game.names("sound"), IsEmpty()) << overlay;
        game.back();
        game.wait(1);
    }
    EXPECT_EQ(showing("Dressup_Thum"), secondPage);
}

TEST_F(Dressup_ViewTest, DoneClearsTheStageAndOffersSharing) {
    finishDressing(game);
    EXPECT_THAT(showing("Dressup_"), ElementsAre("Dressup_Body2.png"));
    EXPECT_THAT(showing("UI_"), UnorderedElementsAre("UI_menu.png", "UI_share.png", "UI_next.png"));

    forgetEvents();
    // The second tap and the back key arrive while sharing is under way: one request reaches the
    // host and the scene stays.
    tapAndWait("UI_share.png", 1);
    tapAndWait("UI_share.png", 1);
    game.back();
    game.wait(1);
    EXPECT_EQ(game.scene(), "Dressup_View");
    EXPECT_THAT(game.names("host"), testing::SizeIs(1));
    EXPECT_EQ(game.savedPhoto().height, 1024);

    // When the picture cannot be written, an error is reported and the host is not asked again, so
    // its count stays at 1. The menu must still work afterwards.
    blockPhotoWrites();
    tapAndWait("UI_share.png", 3.1);
    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
    EXPECT_THAT(game.names("host"), testing::SizeIs(1));
    game.tapOn("UI_menu.png");
    game.waitForScene("LevelScreen", 2);
}

}  // namespace
}  // namespace game
