/*
 * Plays the tasks that come before the perfume, from combing to the dress, by finger moves, and
 * checks the order of the tools, the progress of each rub and the girl's animations. Progress is
 * measured by counting moves: a test stops one move short of the end, checks that nothing is
 * finished, then makes the last move. Slot opacities and played sounds tell what state the girl is
 * in, and the waits between touches let hops and changes run out before the next check.
 */
#include <malloc.h>

#include "tests/levels/beauty/BeautyCareTest.h"

namespace game {
namespace {

using namespace replay::beauty;
using testing::AnyOf;

class GroomingTest : public BeautyCareTest {
protected:
    // Names on track 1: the front is what she plays now, the back is what is queued last.
    std::vector<std::string> acting() { return girl().animationsOn(1); }
    float dressSize() { return game.find("Phase1_UseDress.png").value().node->scale().x; }

    /// Where the particle systems of the scene are, in the window.
    static std::vector<Vec2> particles() {
        std::vector<Vec2> places;
        // A std::function, since the lambda has to call itself through the name it captures by
        // reference.
        const std::function<void(const Node&)> visit = [&places, &visit](const Node& node) {
            for (const Ptr<Node>& child : node.children()) {
                if (dynamic_cast<const ParticleSystem*>(child.get())) {
                    // A child's position is given in its parent's space, so the parent's transform
                    // is the one that takes it to the window.
                    places.push_back(node.toWorld().apply(child->position()));
                }
                visit(*child);
            }
        };
        visit(*director().runningScene());
        return places;
    }

    // The tools unlock in turn, so the order of this list matters; the dress can be picked once it
    // has run.
    void reachTheDress() {
        for (const auto task : {combHair, brushTeeth, rinse, wipeFace}) task(game);
    }

    /// How far right the dark of her left eye lies, in pixels of the screen.
    double pupilPlace() {
        // Takes the mean x of the dark pixels in a box round the eye, so that a shift of the whole
        // pupil shifts the result by as much. Without any dark pixel the division gives NaN, which
        // fails every EXPECT_NEAR.
        const Image screen = game.screen();
        double sum = 0;
        int count = 0;
        for (int y = 535; y < 580; ++y) {
            for (int x = 255; x < 325; ++x) {
                const Colour pixel = screen.at(x, y);
                // Dark means red up to 60 and blue up to 90; green is not looked at.
                if (pixel.red > 60 || pixel.blue > 90) continue;
                sum += x;
                ++count;
            }
        }
        return sum / count;
    }
};

TEST_F(GroomingTest, AToolOutOfTurnMakesTheOneBeforeItHopAndLocksThePanel) {
    const struct {
        int tapped;
        // Tools 2 and 3 stand at the same place, and a tap on 4 before the teeth are done lifts
        // both, hence two rows with the same tap.
        const char* hops;
    } cases[] = {{2, "Phase1_Tool1.png"},
                 {4, "Phase1_Tool2.png"},
                 {4, "Phase1_Tool3.png"},
                 {5, "Phase1_Tool4.png"},
                 {6, "Phase1_Tool5.png"}};
    for (const auto& [tapped, hops] : cases) {
        SCOPED_TRACE(hops);
        const Vec2 home = game.placeOf(hops);
        game.tap(placeOfTool(tapped));
        game.wait(0.5);
        // Half a second after the tap the tool stands 20 above its home; 1.1 s later it is back,
        // so each case starts from a panel at rest.
        EXPECT_NEAR(game.placeOf(hops).y, home.y + 20, 1);
        // This tap falls into the hop, when even the tool whose turn it is must not answer.
        game.tap(placeOfTool(1));
        game.wait(1.1);
        EXPECT_NEAR(game.placeOf(hops).y, home.y, 0.01);
    }
    EXPECT_THAT(game.names("sound"), Not(Contains("The hair look must Stylish.mp3")));
    EXPECT_EQ(played("Let's help Emma to look more beautiful.mp3"), 0);
    EXPECT_FALSE(game.shows("Perfume_Popup.png"));
}

TEST_F(GroomingTest, CombingCountsOnlyOverHerHairAndKeepsItsProgressBetweenStrokes) {
    game.down(placeOfTool(1));
    // These two places lie off her hair: 40 moves there leave the uncombed hair fully opaque.
    rub(game, {188, 640}, 20);
    rub(game, {480, 1000}, 20);
    EXPECT_EQ(girl().slotAlpha("HAir_not_Set"), 1);

    // At x 600 the combing animation does not play, yet these moves count: 200 moves at 0.003 each
    // bring the opacity from 1 down to the 0.4 checked below.
    rub(game, {600, 640}, 100);
    EXPECT_EQ(acting().front(), "Sad");
    rub(game, kOnHair, 100);
    EXPECT_THAT(acting(), ElementsAre("Comb_Apply_Left"));
    EXPECT_NEAR(girl().slotAlpha("HAir_not_Set"), 0.4, 0.001);
    EXPECT_TRUE(game.shows("Progress.png"));
    EXPECT_FALSE(game.shows("UI_menu.png"));
    game.up(kOnHair);
    EXPECT_FALSE(game.shows("Progress.png"));
    EXPECT_TRUE(game.shows("UI_menu.png"));

    // Long enough for her to fall back to her sad idling, while the progress made so far must
    // stay.
    game.wait(10.1);
    EXPECT_EQ(acting().front(), "Sad");
    game.down(placeOfTool(1));
    // Together with the 200 moves before, this makes 333, or 0.999 of the work; the single move
    // after it passes 1 and ends the task.
    rub(game, kOnHair, 133);
    EXPECT_TRUE(game.shows("Progress.png"));
    rub(game, kOnHair, 1);
    EXPECT_THAT(acting(), ElementsAre("Happy_EB_Yellow"));
    game.wait(0.15);
    // The burst marks where the crown lands, not the spot above the window where it waited.
    const auto atCrown = [](Vec2 place) { return distance(place, {467, 792}) < 1; };
    EXPECT_TRUE(std::ranges::any_of(particles(), atCrown));
    game.wait(0.25);
    EXPECT_EQ(girl().slotAlpha("Crown"), 1);
    for (const char* slot : {"HAir_not_Set", "1", "2", "3", "4", "6", "7"})
        EXPECT_EQ(girl().slotAlpha(slot), 0);
    EXPECT_EQ(played("The hair look must Stylish.mp3"), 1);
}

TEST_F(GroomingTest, HerTeethAreDoneOnlyOnceTheyAreBrushedAndRinsed) {
    combHair(game);
    game.down(placeOfTool(2));
    // Moves this far above her mouth must not count: with them the brush would be finished before
    // the check that it is still in use.
    rub(game, {334, 600}, 20);
    rub(game, kOnTeeth, 125);
    rub(game, {474, 330}, 125);  // the finger itself on her mouth
    EXPECT_THAT(acting(), Contains("Brush_time_Yellow_EB"));
    EXPECT_TRUE(game.shows("Phase1_Brush_Use.png"));
    // Move 251 of those that count, after 125 and 125; brushTeeth makes the same number.
    rub(game, kOnTeeth, 1);
    EXPECT_FALSE(game.shows("Phase1_Brush_Use.png"));
    game.up(kOnTeeth);
    game.wait(1.5);
    EXPECT_TRUE(game.shows("Phase1_Mouth_Bubble.png"));
    EXPECT_TRUE(game.shows("Common_Indication_Hand.png"));

    // A sideways drag must leave the glass where it is; rinse drags it upwards.
    game.drag({473, 200}, {700, 200}, 1);
    EXPECT_EQ(game.find("Phase1_BrushTool_Glass.png").value().node->position(), Vec2(473, 248));
    // Brushed but not rinsed is not done, so the towel must still be refused. The wait that
    // follows lets the hop this tap sets off end before the rinsing starts.
    game.tap(placeOfTool(4));
    EXPECT_EQ(played("Wipe the Face.mp3"), 0);
    game.wait(1.6);

    rinse(game);
    EXPECT_FALSE(game.shows("Phase1_Mouth_Bubble.png"));
    EXPECT_FALSE(game.shows("Phase1_BrushTool_Plate.png"));
    EXPECT_EQ(girl().slotAlpha("Teeth_Yellow"), 0);
    EXPECT_EQ(played("Hmmmm,shiney.mp3"), 1);
    // Either of the two may be playing, but nothing else beside it.
    EXPECT_THAT(acting(), ElementsAre(AnyOf("Happy_EB", "Laugh_EB")));

    game.down(placeOfTool(4));
    // One move fewer than wipeFace makes, so the praise must still be missing.
    rub(game, kOnFace, 334);
    EXPECT_THAT(acting(), ElementsAre("Towel_Apply"));
    EXPECT_EQ(played("Face looks clean.mp3"), 0);
    rub(game, kOnFace, 1);
    EXPECT_EQ(played("Face looks clean.mp3"), 1);
    EXPECT_EQ(girl().slotAlpha("face_Dirt"), 0);
}

TEST_F(GroomingTest, SheNeverFreezesAndHerQueueDoesNotGrow) {
    // Looks at her once a second for 45 s: within 0.3 s the tear bone must have moved, and the
    // queue may hold seven animations at most. It runs before and after the combing, because her
    // idling differs between the two.
    const auto watch = [this] {
        for (int second = 0; second < 45; ++second) {
            game.wait(0.7);
            const Vec2 before = girl().bone("tear").value().worldPosition;
            game.wait(0.3);
            EXPECT_NE(girl().bone("tear").value().worldPosition, before);
            EXPECT_LE(acting().size(), 7u);
        }
    };
    watch();
    combHair(game);
    watch();
    EXPECT_EQ(acting().back(), "Idle_EB");
}

TEST_F(GroomingTest, HerEyesFollowTheToothbrushWithoutUsingUpMemory) {
    combHair(game);
    game.down(placeOfTool(2));
    game.move({0, 900});
    game.wait(0.3);
    const double lookingLeft = pupilPlace();
    // The finger goes from x 0 to 760, which moves the pupil by 760 * 0.017 = 12.9 units of the
    // window. The window is 768 units wide and the screen 600 pixels, so about 10 pixels are
    // expected. A single step has to be enough for it.
    game.move({760, 900});
    game.step();
    EXPECT_NEAR(pupilPlace() - lookingLeft, 760 * 0.017 * 600 / 768, 3);

    // What is allocated in the first 12 s is left out; after that the bytes in use on the heap may
    // grow by less than 20,000 in a minute, during which the eyes are still following the brush.
    game.wait(12);
    const std::size_t before = mallinfo2().uordblks;
    game.wait(60);
    EXPECT_LT(mallinfo2().uordblks, before + 20'000);
}

TEST_F(GroomingTest, AMissingEyePictureOrSlotIsRefused) {
    // First the picture is unknown, then the slot; each call has to return false and report one
    // error.
    EXPECT_FALSE(girl().EyeRotation_setTexture("Eye_Ball_x.png", "Eye_Ball_l", 0, 0));
    EXPECT_FALSE(girl().EyeRotation_setTexture("Eye_Ball_l.png", "Eye_Ball_x", 0, 0));
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(GroomingTest, TheDressGrowsOnItsWayToHerAndIsPraisedOnce) {
    reachTheDress();
    game.down(placeOfTool(5));
    rub(game, {120, 300}, 10);
    // The size depends on where the finger is: 0.45 near the panel, 0.55 at x 250 and 0.4 higher
    // up.
    EXPECT_NEAR(dressSize(), 0.45, 0.001);
    rub(game, {250, 300}, 10);
    EXPECT_NEAR(dressSize(), 0.55, 0.001);
    // The rub ended at (262, 300), so this is a move of only half a unit, which must not change
    // the size.
    game.move({262, 300.5});
    EXPECT_NEAR(dressSize(), 0.55, 0.001);
    game.move({250, 600});
    EXPECT_NEAR(dressSize(), 0.4, 0.001);
    // Let go away from her, the dress goes back and she keeps the old one.
    game.up({250, 600});
    game.wait(1.1);
    EXPECT_EQ(girl().slotAlpha("New_Body/Dress_2"), 0);
    EXPECT_NEAR(girl().box().y, game.placeOf("Shadow.png").y, 6);

    // The second time she already wears the dress. One of five praises is played, so their counts
    // are added up, and the sum must stay 1.
    for (int time = 0; time < 2; ++time) putOnDress(game);
    EXPECT_EQ(girl().slotAlpha("New_Body/Dress_1"), 0);
    EXPECT_EQ(girl().slotAlpha("New_Body/Dress_2"), 1);
    EXPECT_EQ(played("Awesome Dress.mp3") + played("My Favorite One.mp3") + played("I Love It.mp3") +
                  played("Uuhh,Very Unique.mp3") + played("Fantastic One.mp3"),
              1);

    game.tap(placeOfTool(1));
    game.wait(1.1);
    EXPECT_EQ(girl().position(), Vec2(512, -10));
    EXPECT_FALSE(game.shows("Shadow.png"));
}

TEST_F(GroomingTest, ATapDuringTheChangeOfDressDoesNotLeaveHerInBoth) {
    reachTheDress();
    game.down(placeOfTool(5));
    rub(game, {400, 300}, 33);
    game.up({400, 300});
    // Comes right after the release, with no wait, so that it hits the change of dress while it is
    // running. Afterwards just one of the two skirts may be visible.
    game.tap(placeOfTool(1));
    game.wait(1);
    EXPECT_EQ(girl().slotAlpha("New_Body/Skirt_1"), 0);
    EXPECT_EQ(girl().slotAlpha("New_Body/Skirt_2"), 1);
}

}  // namespace
}  // namespace game
