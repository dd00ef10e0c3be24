/*
 * Plays the toolkit's actions, sprites and effects in a running game and checks what comes out:
 * events, nodes, pixels and errors. The fixture puts an empty scene in place, each test adds its
 * nodes to it, and game time moves only when the test waits or steps. Many checks therefore come
 * in pairs, one just before a moment and one at or after it.
 */
#include <numbers>

#include "Classes/toolkit/Capture.h"
#include "Classes/toolkit/CustomActions.h"
#include "Classes/toolkit/Effects.h"
#include "Classes/toolkit/HintAnimation.h"
#include "Classes/toolkit/ParticleSetup.h"
#include "Classes/toolkit/SkeletonSprite.h"
#include "Classes/toolkit/SpriteWithHue.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "tests/GameTest.h"

namespace game {
namespace {

// `scene` is initialised before the constructor's body runs, so it can be handed to the director
// there. The step after that lets the replacement take effect before a test begins.
class ToolkitTest : public GameTest {
protected:
    ToolkitTest() {
        director().replaceScene(scene);
        game.step();
    }
    Handle<Skeleton> addHorse() {
        return scene->add(Skeleton::create("Horse_Final.json", "Horse_Final.atlas"));
    }

    Ptr<Scene> scene = Scene::create();
};

// At 0.5 s the first sound reaches its end and the second starts; stopping the actions then cuts
// the second short. The 6 s that follow would be enough for the third to start if the chain were
// still alive.
TEST_F(ToolkitTest, ASoundActionIsCutAtItsEndOrWhenItsNodeStops) {
    scene->run(
        sequence(SoundAction("Story 1.mp3", 0.5f), SoundAction("Story 2.mp3", 5), SoundAction("Wow.mp3", 1)));
    game.wait(0.45);
    EXPECT_THAT(game.names("stop"), IsEmpty());
    game.wait(0.05);
    scene->stopActions();
    game.wait(6);
    EXPECT_THAT(game.names("sound"), ElementsAre("Story 1.mp3", "Story 2.mp3"));
    EXPECT_EQ(game.names("stop"), game.names("sound"));
}

// Both sprites lie at the same place, and `stopped` was added later. `changed` can come last in
// the list only because ZorderLocal raised it once the image change was over. Stopped at 0.45 s,
// the other keeps its old picture, as the change comes at the end of the duration.
TEST_F(ToolkitTest, ImageChangeAndZorderLocalActAtTheirPlaceInAChain) {
    const auto changed = createSprite(*scene, "UI_menu.png", kCentre);
    const auto stopped = createSprite(*scene, "UI_menu.png", kCentre);
    changed->run(sequence(ImageChange("UI_next.png", 0.5f), ZorderLocal(1)));
    stopped->run(ImageChange("UI_next.png", 0.5f));
    game.wait(0.45);
    stopped->stopActions();
    EXPECT_FALSE(game.shows("UI_next.png"));
    game.wait(0.1);
    EXPECT_EQ(game.nodes().back().name, "UI_next.png");
    EXPECT_EQ(stopped->picture(), "UI_menu.png");
}

TEST_F(ToolkitTest, SlotFadesStartFromTheirOwnEndAndIgnoreWhatIsNotThere) {
    const auto horse = addHorse();
    // The fade-out must start from full alpha whatever the slot holds: a quarter of the way it is
    // at 0.75, where a fade from the present 0 would still give 0.
    horse->setSlotAlpha("1", 0);
    horse->run(together(FadeOutSlot(1, "1"), FadeInSlot(1, "2"), FadeInSlot(1, "no such slot")));
    // A plain scene has no slots, so this must pass without effect, like the missing slot above.
    scene->run(FadeInSlot(1, "1"));
    game.wait(0.25);
    EXPECT_NEAR(horse->slotAlpha("1"), 0.75, 0.001);
    EXPECT_NEAR(horse->slotAlpha("2"), 0.25, 0.001);
}

TEST_F(ToolkitTest, ASkeletonSpriteFollowsItsBoneWithCrossedScaleAxes) {
    const auto bones = game.dataFolder() / "bone.json";
    const auto atlas = game.dataFolder() / "bone.atlas";
    ASSERT_TRUE(writeWhole(atlas, R"({"pages": []})"));
    ASSERT_TRUE(writeWhole(bones, R"({"bones": [{"name": "b", "parent": null, "x": 10, "y": 20}], "slots": [],
        "animations": [{"name": "a", "duration": 1, "slots": {},
                        "bones": {"b": {"rotate": [[0, 30, "step"]], "scale": [[0, 1, 0.5, "step"]]}}}]})"));
    const auto skeleton = scene->add(Skeleton::create(bones, atlas));
    skeleton->setAnimation(kTrack, "a");
    const auto follower = SkeletonSprite::create("fire.png", skeleton);
    const auto upright = SkeletonSprite::create("fire.png", skeleton);
    const auto lost = SkeletonSprite::create("fire.png", skeleton);
    // The offset is added without being turned by the bone's 30 degrees: (10, 20) and (-5, -30)
    // give (5, -10). The bone's scale (1, 0.5) arrives as (0.5, 1), and its rotation with the
    // opposite sign.
    follower->AttachBone("b", -5, -30);
    upright->AttachBone("b");
    upright->CanUpdateRotation(false);
    // A failed attachment leaves the sprite at the origin and logs the two errors checked at the
    // end.
    lost->AttachBone("no such bone", 1, 1);
    game.wait(0.5);

    EXPECT_EQ(follower->position(), Vec2(5, -10));
    EXPECT_EQ(follower->scale(), Scale(0.5f, 1));
    EXPECT_EQ(follower->rotation(), -30);
    EXPECT_EQ(upright->rotation(), 0);
    EXPECT_EQ(lost->position(), Vec2());
    EXPECT_THAT(takeErrors(), ElementsAre("Assert failed: Argument must be non-NULL, Can not find Bone",
                                          HasSubstr("AttachBone")));
}

TEST_F(ToolkitTest, EachHueSpriteTurnsItsOwnColoursAboutTheGreyAxis) {
    const auto red = std::make_shared<Texture>(Image{1, 1, {{255, 0, 0}}});
    const auto addRed = [&](int x, float hue, int opacity) {
        const auto sprite =
            scene->add(std::make_shared<SpriteWithHue>(), {.at = {x, 100}, .scale = 50, .opacity = opacity});
        // All four sprites share one texture, so the hue has to belong to the sprite.
        sprite->setTexture(red);
        sprite->setHue(hue);
    };
    constexpr float kPi = std::numbers::pi;
    addRed(100, 0, 255);
    // A third of a turn about the grey axis carries red to green. A quarter turn gives a third of
    // red, 85, and 0.911 of green, 232, while blue falls below zero and is cut to 0.
    addRed(200, 2 * kPi / 3, 255);
    addRed(300, kPi / 2, 255);
    addRed(400, 2 * kPi / 3, 128);
    EXPECT_THAT(game.pixelAt({100, 100}), LooksLike(255, 0, 0));
    EXPECT_THAT(game.pixelAt({200, 100}), LooksLike(0, 255, 0));
    EXPECT_THAT(game.pixelAt({300, 100}), LooksLike(85, 232, 0));
    EXPECT_THAT(game.pixelAt({400, 100}), LooksLike(42, 148, 39)) << "half green, half the plum behind it";
}

TEST_F(ToolkitTest, ABurstArmedTwiceFiresOnceAtTheFirstTimeWithTheLaterValues) {
    const auto bursts = scene->add(ParticleSetup::create());
    bursts->ResetParticle(true, {1, 1}, 1);
    game.wait(0.5);
    // The first call is due at 1 s and this one would be at 1.5 s. At 1 s there is a single burst,
    // already at the later call's position.
    bursts->ResetParticle(false, {200, 300}, 1);
    game.wait(0.5);
    ASSERT_EQ(bursts->children().size(), 1u);
    EXPECT_EQ(bursts->children()[0]->position(), Vec2(200, 300));

    for (const bool level : {false, true}) {
        bursts->ResetParticle1(level, {200, 300}, 0);
        game.step();
    }
    // ResetParticle1 was given (200, 300) too, yet the burst is expected at a place of its own.
    EXPECT_EQ(bursts->children()[0]->position(), Vec2(384, 1024));
    EXPECT_THAT(game.names("sound"), ElementsAre("particle 1.mp3", "PARTICLE.mp3"));
}

TEST_F(ToolkitTest, TheHintHandSlidesBesideItsPathAsOftenAsAsked) {
    const std::string hand = "Common_Indication_Hand.png";
    const auto hint = scene->add(HintAnimation::create());
    hint->OneWayHintAnimation(0.5f, {100, 200}, {300, 200}, 2, 1);
    game.wait(0.4);
    EXPECT_THAT(game.nodes(), IsEmpty());
    game.wait(0.1 + 1.2 + 0.5);
    // The middle of the path is (200, 200); the hand is expected 50 to the right of it.
    EXPECT_THAT(game.placeOf(hand), IsAbout(250, 200));
    game.wait(0.8);
    EXPECT_FALSE(game.shows(hand));

    // With -1 in place of the count the hand keeps coming back, until HideHint ends it.
    hint->OneWayHintAnimation(0, {100, 200}, {300, 200}, -1, 1);
    game.wait(12.5);
    EXPECT_TRUE(game.shows(hand));
    hint->HideHint();
    game.wait(1);
    EXPECT_FALSE(game.shows(hand));
}

TEST_F(ToolkitTest, APhotoLostInItsReadIsTakenAgainOnTheNextFrameUnlessItsOwnerGivesUp) {
    int takes = 0;
    std::vector<Photo> used;
    // The first take after each reset of `takes` yields an empty photo, and later ones a real
    // capture.
    const auto lostFirst = [&] { return ++takes == 1 ? Photo{} : capture({scene}, Cache::Kept); };
    const auto use = [&](const Photo& photo) { used.push_back(photo); };
    // The first take happens within the call itself. The empty photo never reaches `use`, and once
    // a take succeeds there are no more.
    whenTaken(*scene, lostFirst, use);
    EXPECT_EQ(takes, 1);
    EXPECT_THAT(used, IsEmpty());
    game.step();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_TRUE(used[0].picture && used[0].saved);
    game.wait(1);
    EXPECT_EQ(takes, 2);

    takes = 0;
    whenTaken(*scene, lostFirst, use);
    // The retry hangs on the owner's actions, so stopping them cancels it: neither counter moves
    // again.
    scene->stopActions();
    game.wait(1);
    EXPECT_EQ(takes, 1);
    EXPECT_EQ(used.size(), 1u);
}

}  // namespace
}  // namespace game
