/*
 * Tests the prince's dressing room: panels and their pages, the hue slider, his moods, the
 * checklist, the photo and the ways out. Each test enters through level 7 and picks John, whose
 * own clothes are number 7 for shirt, trousers and shoes, with no crown or coat. Checks combine
 * what is on the screen with the global choice and hue values that the room writes. Picking the
 * fifth kind of garment opens the checklist by itself, so longer tests have to allow for it.
 */
#include "Classes/levels/prince/Phase7_MenDressup.h"

#include "tests/GameTest.h"
#include "tests/levels/prince/PlayPrince.h"

namespace game {
namespace {

constexpr const char* kKnob = "hue_slider_scroll_btn_sel.png";

class Phase7_MenDressupTest : public GameTest {
protected:
    void SetUp() override { enter(); }

    // Separate from SetUp so that a test can leave and come in again to see what a new visit
    // resets.
    void enter() {
        game.openLevel(7);
        startCarousel(game);
        choosePrince(game, "John");
    }

    std::vector<int> itemsOnShow(Garment garment) const {
        std::vector<int> items;
        for (int item = 1; item <= 10; ++item) {
            if (game.shows(thumbnailOf(garment, item))) items.push_back(item);
        }
        return items;
    }

    void turnPage(const char* button) {
        game.tapOn(button);
        game.wait(0.8);
    }

    float hueOf(const std::string& picture) const {
        // The cast to a reference throws if the picture is not a SpriteWithHue, so a wrong name
        // cannot pass as hue 0.
        return dynamic_cast<SpriteWithHue&>(*game.find(picture).value().node).hue();
    }

    /// Seconds until it shows; the limit if it never does.
    double timeUntil(const std::string& picture, double limit = 60) {
        const double start = game.now();
        game.waitUntil([&] { return game.shows(picture); }, limit);
        return game.now() - start;
    }
};

TEST_F(Phase7_MenDressupTest, EveryGarmentCanBeReachedAndWorn) {
    // Indexed by the garment's value, so the names must keep the order of the Garment constants.
    // For the coat this is the front half; the back half is checked after the loop.
    constexpr std::array kWorn{"Shirt", "Pent", "Shoes", "Crown", "ClothUp"};
    for (const Garment garment : kGarments) {
        for (int item = 1; item <= 10; ++item) {
            wear(game, garment, item);
            EXPECT_EQ(choiceOf(garment).item, item);
            EXPECT_TRUE(game.shows(format("Phase7_%s%d.png", kWorn[garment], item)))
                << kWorn[garment] << item;
            // By the first coat the other garments have been picked, so the checklist opens by
            // itself. It has to be closed before the second coat can be tapped.
            if (garment == kPrinceCoat && item == 1) {
                game.wait(1);
                game.back();  // the checklist
                game.wait(2.1);
            }
        }
    }
    EXPECT_TRUE(game.shows("Phase7_ClothBack10.png"));
    // Fifty picks are made, but the praise may be heard only once.
    EXPECT_EQ(game.count("sound", "Wow He look Handsome.mp3"), 1);
}

TEST_F(Phase7_MenDressupTest, PagesStopAtBothEndsAndStartOverOnReopening) {
    const struct {
        Garment garment;
        std::vector<std::vector<int>> pages;
    } panels[] = {{kPrinceShirt, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}},
                  {kPrincePent, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}}};
    for (const auto& [garment, pages] : panels) {
        openPanel(game, garment);
        // Turning back on the first page must change nothing. In the loop below, Next is also
        // tapped once too often, on the last page.
        turnPage("Phase7_PrevBtn.png");
        for (const auto& page : pages) {
            EXPECT_EQ(itemsOnShow(garment), page);
            turnPage("Phase7_NextBtn.png");
        }
        EXPECT_EQ(itemsOnShow(garment), pages.back());
        EXPECT_EQ(game.find("Phase7_NextBtn.png")->opacity, kDisabled);
        // One step back from the end must show the page before the last; had the extra tap been
        // counted, the last page would still be there.
        turnPage("Phase7_PrevBtn.png");
        EXPECT_EQ(itemsOnShow(garment), pages[pages.size() - 2]);
        openPanel(game, garment);
        EXPECT_EQ(itemsOnShow(garment), pages.front());
    }
}

TEST_F(Phase7_MenDressupTest, HurriedTapsLeaveThePanelInPlaceAndItsButtonInShape) {
    const Rect button = game.find("Phase7_Btn2.png")->box;
    openPanel(game, kPrincePent);
    game.tapOn("Story_Close.png");
    // Taps the button as soon as it shows again, while the closing may still be moving. The panel
    // must nevertheless come to rest at {174, 880}, and the button must later regain its old place
    // and height.
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Phase7_Btn2.png"); }));
    game.tapOn("Phase7_Btn2.png");
    game.wait(1);
    EXPECT_LT(distance(game.placeOf("Story_Close.png"), {174, 880}), 0.1f);

    game.tapOn("Story_Close.png");
    game.wait(1);
    EXPECT_NEAR(game.find("Phase7_Btn2.png")->box.x, button.x, 0.1);
    EXPECT_NEAR(game.find("Phase7_Btn2.png")->box.height, button.height, 0.1);
}

TEST_F(Phase7_MenDressupTest, TheSliderRecoloursTheOpenGarmentUntilAnotherIsPicked) {
    openPanel(game, kPrinceShirt);
    // 9 lies beyond the end of the slider, so the hue stops at 6.5.
    slideHue(game, 9);
    EXPECT_FLOAT_EQ(shirtManage, 6.5f);
    slideHue(game, 2);

    openPanel(game, kPrinceCoat);
    EXPECT_FALSE(game.shows(kKnob)) << "there is no coat to colour yet";
    wear(game, kPrinceCoat, 2);
    slideHue(game, 4);
    EXPECT_NEAR(hueOf("Phase7_ClothBack2.png"), 4, 0.01);
    EXPECT_NEAR(hueOf("Phase7_ClothUp2.png"), 4, 0.01);

    // Reopening the shirt panel must keep the shirt's hue of 2 although the coat was tinted to 4
    // in between. A new shirt then starts at 0 and leaves the coat's hue alone.
    openPanel(game, kPrinceShirt);
    EXPECT_NEAR(hueOf("Phase7_Shirt7.png"), 2, 0.01);
    wear(game, kPrinceShirt, 1);
    EXPECT_EQ(hueOf("Phase7_Shirt1.png"), 0);
    EXPECT_EQ(shirtManage, 0);
    EXPECT_NEAR(coatManage, 4, 0.01);

    game.back();
    enter();
    EXPECT_EQ(coatManage, 0) << "each visit starts untinted";
}

TEST_F(Phase7_MenDressupTest, HeSulksWhenLeftAloneAndAPickCheersHimUp) {
    // Each wait counts from the end of the one before: he turns sad at about 8.9 s, recovers at
    // 9.9 s and is sad again at 18.9 s, so the cycle takes 10 s. A pick puts the next sulk off by
    // far longer, to 39.4 s.
    EXPECT_NEAR(timeUntil("CH_2_Eb.png"), 1.9, 0.1);
    EXPECT_NEAR(timeUntil("Phase7_Sad_Lips.png"), 7, 0.1);
    EXPECT_TRUE(game.shows("Phase7_char2Sad_Eye_Brow.png"));
    EXPECT_NEAR(timeUntil("Phase7_Normal_Lips.png"), 1, 0.1);
    EXPECT_NEAR(timeUntil("Phase7_Sad_Lips.png"), 9, 0.1);

    game.wait(1);
    wear(game, kPrinceShoes, 1);
    EXPECT_TRUE(game.shows("Phase7_Happy_Lips.png"));
    EXPECT_NEAR(timeUntil("Phase7_Sad_Lips.png"), 39.4, 0.1);
}

TEST_F(Phase7_MenDressupTest, HisEyesFollowTheFingerAndReturn) {
    const auto eyes = game.find("Phase7_Eyeball_Ch_2.png").value().node;
    game.down({400, 400});
    // The finger goes 200 left and 274 down, yet the eyes move just 1 and 3 from their rest at
    // {450, 876}.
    game.move({200, 126});
    EXPECT_LT(distance(eyes->position(), {449, 873}), 0.01f);
    game.up({200, 126});
    EXPECT_EQ(eyes->position(), Vec2(450, 876));
}

TEST_F(Phase7_MenDressupTest, TheChecklistTicksWhatWasPickedAndOpensByItselfWhenAllIs) {
    wear(game, kPrinceCrown, 5);
    game.tapOn("Check_List_7.png");
    game.wait(2);
    EXPECT_EQ(game.count("sound", "Right Sign.mp3"), 1);
    // A single tick is out, at the crown's place on the sheet.
    EXPECT_EQ(game.placeOf("checkList_Right.png"), Vec2(331, 359));
    EXPECT_EQ(std::ranges::count_if(game.nodes(),
                                    [](const auto& shown) {
                                        return shown.name == "checklist_black-back.png" &&
                                               shown.opacity == 255;
                                    }),
              2)
        << "the room is dimmed twice over";
    game.tapOn("UI_next.png");
    game.back();
    game.wait(2.1);
    ASSERT_EQ(game.scene(), "Phase7_MenDressup") << "the sheet keeps taps from the room";

    game.events.clear();
    for (const Garment garment : {kPrinceShirt, kPrincePent, kPrinceShoes}) wear(game, garment, 1);
    // With the crown from before, four of five kinds are picked, so the sheet must stay away until
    // the coat.
    game.wait(1);
    EXPECT_FALSE(game.shows("MenDressup_Check_List.png"));
    wear(game, kPrinceCoat, 1);

    // A finger already on the slider when the sheet comes in by itself keeps dragging it.
    const Vec2 knob = game.placeOf(kKnob);
    game.down(knob);
    game.wait(0.3);
    ASSERT_EQ(game.count("sound", "panel open.mp3"), 1);
    // Remembers the hue from before the drag: under the sheet the knob still follows the finger,
    // but neither the stored value nor the coat may change.
    const float hue = coatManage;
    game.move(knob - Vec2{0, 200});
    game.up(knob - Vec2{0, 200});
    EXPECT_LT(game.placeOf(kKnob).y, knob.y - 150);
    EXPECT_EQ(coatManage, hue);
    EXPECT_EQ(hueOf("Phase7_ClothUp1.png"), hue);

    game.wait(3);
    // The log was cleared after the first sheet, so these five ticks belong to the second one, the
    // crown's included.
    EXPECT_EQ(game.count("sound", "Right Sign.mp3"), 5);
}

TEST_F(Phase7_MenDressupTest, ThePhotoLocksTheRoomAndBackWaitsForIt) {
    openPanel(game, kPrinceShirt);
    game.tapOn("UI_camera.png");
    game.wait(1);
    // Back, a thumbnail and Next all come while the photo is still on its way. The photo must
    // appear regardless, and the shirt must still be John's number 7.
    game.back();
    game.tapOn(thumbnailOf(kPrinceShirt, 4));
    game.tapOn("UI_next.png");
    game.wait(1);
    EXPECT_TRUE(game.shows("Image_Save.png"));
    EXPECT_EQ(SelectedShirt, 7);

    game.back();
    EXPECT_FALSE(game.shows("Image_Save.png"));
    game.back();
    game.waitForScene("LevelScreen");
}

TEST_F(Phase7_MenDressupTest, APendingUnlockDoesNotLetASecondExitBeTaken) {
    // Plants an unlock that fires 0.2 s later, in the middle of the exit started by Next. After
    // 0.3 s the scene would take touches again, so Back and the menu test that the exit itself
    // bars a second one.
    game.layer<Phase7_MenDressup>()->scheduleOnce(&SceneLayer::Touch_Enable, 0.2f);
    game.events.clear();
    game.tapOn("UI_next.png");
    game.wait(0.3);
    game.back();
    game.tapOn("UI_menu.png");
    game.wait(3);
    EXPECT_THAT(game.names("scene"), ElementsAre("RoundFadeTransition", "Phase8_Capture"));
}

}  // namespace
}  // namespace game
