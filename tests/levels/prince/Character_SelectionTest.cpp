/*
 * Tests the carousel in which one of three princes is chosen. Most tests reduce the scene to a
 * three-letter line-up and then check names, sounds and the next scene. The carousel has to finish
 * its intro before the line-up means anything, so tests either call startCarousel or wait through
 * the intro themselves. A pick also sets the global clothing choices that the dressing room goes
 * on to use.
 */
#include "Classes/levels/prince/Character_Selection.h"

#include "tests/GameTest.h"
#include "tests/levels/prince/PlayPrince.h"

namespace game {
namespace {

class Character_SelectionTest : public GameTest {
protected:
    void SetUp() override { game.openLevel(7); }

    /// The princes' initials from left to right; a capital stands for one at the front's size.
    std::string lineUp() const {
        std::string initials = "???";
        for (int number = 1; number <= 3; ++number) {
            const auto prince = game.find(format("charecter_selection_char%d.png", number)).value().node;
            const Vec2 places[] = {{187, 393}, {387, 342}, {563, 400}};
            for (int place = 0; place < 3; ++place) {
                // Pictures 1, 2 and 3 stand for A, J and W. With picture 3 small at {187, 393},
                // picture 2 large in the middle and picture 1 small at the right, the result is
                // "wJa".
                if (distance(prince->position(), places[place]) < 0.1f)
                    initials[place] = (prince->scale().x > 0.8f ? "AJW" : "ajw")[number - 1];
            }
        }
        return initials;
    }
};

TEST_F(Character_SelectionTest, TheIntroSpinsOnceAndTakesNoTaps) {
    game.closeStory();
    // 2.25 s after the story closes the princes are between places. Buttons tapped now, and the
    // front prince tapped 1.4 s later, must leave neither a sound nor a turn behind.
    game.wait(2.25);
    EXPECT_EQ(lineUp(), "???");
    game.events.clear();
    for (const char* button : {"UI_next.png", "UI_menu.png", "UI_camera.png"}) game.tapOn(button);
    game.wait(1.4);
    game.tap(kFrontPrince);
    EXPECT_FALSE(game.shows("John"));
    game.wait(1);
    EXPECT_EQ(lineUp(), "wJa");
    EXPECT_TRUE(game.shows("John"));
    EXPECT_THAT(game.names("sound"), IsEmpty());
}

TEST_F(Character_SelectionTest, TurnsBothWaysAndNamesWhoeverComesToTheFront) {
    // Next brings the left prince to the front: from "wJa" William moves to the middle, John to
    // the right and Alex to the left. Three turns each way end where they began, so the rows
    // depend on their order.
    const struct {
        const char *button, *lineUp;
        std::string name;
    } turns[] = {
        {"UI_next.png", "aWj", "William"}, {"UI_next.png", "jAw", "Alex"},   {"UI_next.png", "wJa", "John"},
        {"UI_pre.png", "jAw", "Alex"},     {"UI_pre.png", "aWj", "William"}, {"UI_pre.png", "wJa", "John"},
    };
    startCarousel(game);
    for (const auto& turn : turns) {
        game.events.clear();
        game.tapOn(turn.button);
        // If this tap counted, there would be a second button sound and the line-up would be one
        // turn further on.
        game.tapOn(turn.button);  // too soon
        game.wait(1.1);
        EXPECT_EQ(lineUp(), turn.lineUp);
        EXPECT_THAT(game.names("sound"), ElementsAre("other button.mp3", turn.name + ".mp3"));
        for (const char* name : {"Alex", "John", "William"}) EXPECT_EQ(game.shows(name), name == turn.name);
    }
}

TEST_F(Character_SelectionTest, OnlyThePrinceAtTheFrontIsChosenAndHeBringsHisOwnClothes) {
    const struct {
        const char* name;
        int number, shirt, pent, shoes;
    } princes[] = {{"Alex", 1, 2, 10, 10}, {"John", 2, 7, 7, 7}, {"William", 3, 5, 4, 1}};
    for (const auto& prince : princes) {
        // Leftover values that the pick has to clear: crown and coat must both be 0 afterwards,
        // whichever prince is taken.
        SelectedCrown = SelectedCoat = 3;
        startCarousel(game);
        game.tap({130, 500});
        game.tap({537, 500});  // on the prince at the right, just beside the one at the front
        game.wait(1.5);
        ASSERT_EQ(game.scene(), "Character_Selection");

        choosePrince(game, prince.name);
        EXPECT_TRUE(game.shows(format("Phase7_Face_CH_%d.png", prince.number)));
        // The extra parentheses are needed because the commas inside the braces would otherwise
        // split the macro's arguments.
        EXPECT_THAT((std::array{SelectedShirt, SelectedPent, SelectedShoes, SelectedCrown, SelectedCoat}),
                    ElementsAre(prince.shirt, prince.pent, prince.shoes, 0, 0));
        game.back();
        game.openLevel(7);
    }
}

TEST_F(Character_SelectionTest, APickSaysHisNameAndLeadsOnlyToHisDressingRoom) {
    startCarousel(game);
    game.tapOn("UI_next.png");
    game.wait(1.1);
    ASSERT_TRUE(game.shows("William"));
    game.events.clear();
    game.tap(kFrontPrince);
    EXPECT_THAT(game.names("sound"), ElementsAre("William.mp3", "Other button.mp3"));
    // The pick is already under way, so neither Back nor the menu may start another scene; the log
    // must hold the dressing room alone.
    game.wait(0.3);
    game.back();
    game.tapOn("UI_menu.png");
    game.wait(3);
    EXPECT_THAT(game.names("scene"), ElementsAre("Phase7_MenDressup"));
    EXPECT_EQ(WhichCharacter, 3);
}

TEST_F(Character_SelectionTest, ATouchBeforeTheCarouselIsBuiltDoesNothing) {
    // A story that has been told hands over 0.3 s late, without keeping taps away.
    startCarousel(game);
    director().replaceScene(Character_Selection::createScene());
    game.step();
    // Makes sure that the story is not what blocks the taps, so they really meet a carousel that
    // is not built yet.
    ASSERT_FALSE(isStatingScreen);
    game.events.clear();
    for (const Vec2 point : {Vec2{700, 221}, Vec2{47, 221}, kFrontPrince, Vec2{0, 0}}) game.tap(point);
    ASSERT_FALSE(game.shows("UI_next.png"));
    game.wait(5);
    EXPECT_EQ(lineUp(), "wJa");
    EXPECT_THAT(game.names("sound"), IsEmpty());
}

TEST_F(Character_SelectionTest, ATurnUnlockedByBackDuringTheIntroLeavesEveryoneInPlace) {
    game.closeStory();
    game.wait(2.2);
    // Back unlocks the buttons while the princes are still spinning in. The turn that follows must
    // end as one clean step from "wJa" to "aWj", with John's name gone.
    game.back();
    game.tapOn("UI_next.png");
    game.wait(3);
    EXPECT_EQ(lineUp(), "aWj");
    EXPECT_TRUE(game.shows("William"));
    EXPECT_FALSE(game.shows("John"));
}

TEST_F(Character_SelectionTest, BackClosesTheStoryThenThePhotoAndThenLeaves) {
    game.wait(0.5);
    game.back();
    EXPECT_FALSE(isStatingScreen);
    game.wait(4.1);

    game.tapOn("UI_camera.png");
    game.wait(2.1);
    // With the photo up, neither the prince nor Next may react; the unchanged line-up afterwards
    // confirms it.
    game.tap(kFrontPrince);
    game.tapOn("UI_next.png");
    game.wait(1.5);
    EXPECT_TRUE(game.shows("Image_Save.png"));
    EXPECT_EQ(lineUp(), "wJa");

    game.back();
    EXPECT_FALSE(game.shows("Image_Save.png"));
    EXPECT_EQ(game.scene(), "Character_Selection");
    game.back();
    game.waitForScene("LevelScreen");
}

}  // namespace
}  // namespace game
