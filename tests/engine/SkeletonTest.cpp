/*
 * Plays small animations on a skeleton of two bones and checks bone positions, drawn pixels and
 * logged errors. The fixture writes the atlas and the skeleton to files, then adds a skeleton made
 * from them to the scene at (200, 200). The tests set or queue animations on track 1, let time
 * pass through rig and read the outcome.
 */
#include "engine/render/TextureCache.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

constexpr const char* kAtlas = R"({"pages": [{"file": "red.png", "regions": {"red": [10, 10, 20, 20]}},
                                             {"file": "green.png", "regions": {"green": [10, 10, 20, 20]}}]})";

// An arm of length 100 that points right, with a hand that is open (red) or closed (green).
constexpr const char* kArm = R"({
  "bones": [{"name": "arm", "parent": null, "x": 0, "y": 0}, {"name": "hand", "parent": "arm", "x": 100, "y": 0}],
  "slots": [{"name": "hand", "bone": "hand", "alpha": 1, "shows": "open", "attachments": {
    "open": {"region": "red", "x": 0, "y": 0, "width": 40, "height": 40},
    "closed": {"region": "green", "x": 0, "y": 0, "width": 40, "height": 40}}}],
  "animations": [
    {"name": "raise", "duration": 1, "bones": {"arm": {"rotate": [[0, 0, "in"], [1, 90, "linear"]]}}, "slots": {}},
    {"name": "reach", "duration": 1, "bones": {"arm": {"scale": [[0, 2, 0.5, "step"]]},
                                               "hand": {"translate": [[0, 10, 0, "step"]]}}, "slots": {}},
    {"name": "grab", "duration": 1, "bones": {}, "slots": {"hand": [[0.5, "closed"]]}}]})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        write("arm.atlas", kAtlas);
        write("arm.json", kArm);
        arm = scene->add(Skeleton::create("arm.json", "arm.atlas"), {.at = {200, 200}});
    }
    Vec2 hand() const { return arm->bone("hand")->worldPosition; }

    // The skeleton's place (200, 200) plus the arm's 100 to the right. hand() is relative to the
    // skeleton, so at rest it gives (100, 0) instead.
    static constexpr Vec2 kRestingHand{300, 200};
    Handle<Skeleton> arm;
};

TEST_F(SkeletonTest, EasedKeysMoveBonesTheirChildrenAndTheBox) {
    arm->setAnimation(1, "raise");
    rig.wait(0.5);
    // The "in" easing squares the progress, so halfway through it gives 0.5 * 0.5 * 90 = 22.5
    // degrees.
    EXPECT_NEAR(arm->bone("arm")->rotation, 22.5, 0.01);
    rig.wait(1);
    EXPECT_THAT(hand(), IsAbout(0, 100));
    EXPECT_THAT(arm->box().centre(), IsAbout(200, 300));
    EXPECT_EQ(pixelAt({215, 315}), kRed);

    arm->setAnimation(1, "reach");
    rig.wait(0.5);
    // (100 + 10) * 2 = 220: the arm's scale stretches the hand's translation too, and nothing is
    // left of the 90 degrees from raise.
    EXPECT_THAT(hand(), IsAbout(220, 0));
    EXPECT_EQ(arm->bone("hand")->worldScale, Scale(2, 0.5f));
}

TEST_F(SkeletonTest, AQueuePlaysInTurnAfterAWholeLoopAndWithoutAPop) {
    arm->setAnimation(1, "raise", true);
    rig.wait(1.5);
    arm->addAnimation(1, "grab");
    arm->addAnimation(1, "reach");
    float longestLeap = 0;
    // Raise has 0.5 s of its second loop to go. The steps must end after grab's key at 0.5 s but
    // before grab ends at 1 s, or reach would no longer be waiting.
    for (int frame = 0; frame < 75; ++frame) {
        const Vec2 before = hand();
        rig.step();
        longestLeap = std::max(longestLeap, distance(before, hand()));
    }
    EXPECT_LT(longestLeap, 25) << "going straight back to rest would be 141";
    EXPECT_THAT(arm->animationsOn(1), ElementsAre("grab", "reach"));
    EXPECT_EQ(pixelAt(kRestingHand), kGreen);

    arm->clearTracks();
    // Had reach stayed in the queue, it would have put the hand at (220, 0).
    rig.wait(2);
    EXPECT_THAT(hand(), IsAbout(100, 0));
}

TEST_F(SkeletonTest, AnimationsLeaveTheGamesAlphaAndAttachmentAlone) {
    Attachment blue = arm->restingAttachment("hand").value();
    blue.texture = textures().load("blue.png");
    EXPECT_TRUE(arm->setAttachment("hand", blue));
    arm->setSlotAlpha("hand", 0.5f);
    arm->setAnimation(1, "grab", true);
    rig.wait(0.75);
    EXPECT_THAT(pixelAt(kRestingHand), LooksLike(0, 128, 0));
    // At 1.25 s the loop is 0.25 s into its second round, before the key that closes the hand, so
    // the game's blue attachment must be back, still at half alpha.
    rig.wait(0.5);
    EXPECT_THAT(pixelAt(kRestingHand), LooksLike(0, 0, 128));
}

TEST_F(SkeletonTest, AnUnknownNameIsLoggedAndChangesNothing) {
    arm->setAnimation(1, "raise");
    arm->setAnimation(1, "wave");
    arm->setSlotAlpha("foot", 0);
    EXPECT_THAT(rig.takeErrors(), ElementsAre("Skeleton: Animation not found: wave", HasSubstr("foot")));
    EXPECT_THAT(arm->animationsOn(1), ElementsAre("raise"));
}

}  // namespace
}  // namespace engine
