#include <climits>
#include <limits>

#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using ActionTest = EngineTest;

/// Writes down when its hooks run.
class Probe : public CopyableStep<Probe> {
public:
    Probe(std::string& trace, char name, float seconds)
        : CopyableStep(seconds), trace_(&trace), name_(name) {}

private:
    void start(Node&) override { *trace_ += {'+', name_}; }
    void stop(Node&) override { *trace_ += {'-', name_}; }

    std::string* trace_;
    char name_;
};

TEST_F(ActionTest, EveryEasingEndsOnExactlyItsTargetAndOnTime) {
    for (Action (*ease)(Action) : {backIn, backOut, bounceOut, elasticOut, exponentialOut, sineIn}) {
        const auto node = addSprite({.at = {1473.3f, 328.7f}});
        node->run(sequence(wait(0.1f), ease(together(moveTo({473, 248}, 0.7f), scaleTo(0.85f, 0.7f)))));
        rig.wait(0.45);
        EXPECT_GT(std::abs(node->position().x - 973), 50) << "half way is eased";
        rig.wait(0.35 - rig.kFrame);
        EXPECT_TRUE(node->hasActions());
        rig.step();
        EXPECT_FALSE(node->hasActions());
        EXPECT_EQ(node->position(), Vec2(473, 248));
        EXPECT_EQ(node->scale(), Scale(0.85f));
    }
}

TEST_F(ActionTest, AnEasedSequenceOvershootsItsEndAndComesBack) {
    const auto node = addSprite();
    node->run(backOut(sequence(scaleTo(2, 0.2f), scaleTo(1, 0.2f))));
    rig.wait(0.25);
    EXPECT_LT(node->scale().x, 0.9f);
    rig.wait(0.15);
    EXPECT_EQ(node->scale(), Scale(1));
}

TEST_F(ActionTest, MovesAndJumpsOnOneNodeAddUp) {
    const auto node = addSprite({.at = {10, 10}});
    node->run(moveBy({100, 0}, 1));
    node->run(jumpBy({0, 40}, 50, 1, 1));
    rig.wait(0.5);
    EXPECT_THAT(node->position(), IsAbout(60, 80));
    rig.wait(0.5);
    EXPECT_THAT(node->position(), IsAbout(110, 50));
}

TEST_F(ActionTest, AFadeReadsItsTargetOnlyWhenItEnds) {
    const auto node = addSprite({.opacity = 254});
    node->run(fadeTo(255, 1.5f));
    rig.wait(1.5 - rig.kFrame);
    EXPECT_EQ(node->opacity(), 254);
    rig.step();
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(ActionTest, RotateToTakesTheShortWay) {
    const auto node = addSprite({.rotation = 350});
    node->run(rotateTo(10, 1));
    rig.wait(0.5);
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01);
}

TEST_F(ActionTest, StoppingOrRemovingRunsTheStopHookOfTheStepInProgressOnly) {
    for (void (Node::*end)() : {&Node::stopActions, &Node::removeFromParent}) {
        std::string trace;
        const auto node = addSprite();
        node->run(sequence(Probe(trace, 'a', 0.1f),
                           together(Probe(trace, 'b', 0.1f), repeat(2, Probe(trace, 'c', 1))),
                           Probe(trace, 'd', 1)));
        rig.wait(0.5);
        (*node.*end)();
        rig.wait(4);
        EXPECT_EQ(trace, "+a-a+b+c-b-c");
    }
}

TEST_F(ActionTest, RepeatsCountTheirRoundsAndAnEndlessInstantRunsOnceAFrame) {
    int finite = 0, huge = 0, everyFrame = 0;
    scene->run(repeat(3, sequence(wait(0.01f), call([&] { ++finite; }))));
    scene->run(repeat(UINT_MAX, sequence(wait(0.25f), call([&] { ++huge; }))));
    scene->run(forever(call([&] { ++everyFrame; })));
    rig.wait(1);
    EXPECT_THAT((std::array{finite, huge, everyFrame}), ElementsAre(3, 4, 60));
    scene->stopActions();
}

TEST_F(ActionTest, ACallBackMayEndItsOwnActionNodeOrScene) {
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.stopActions(); },
        [](Node& node) { node.removeFromParent(); },
        [](Node&) { director().replaceScene(Scene::create()); },
    };
    for (const auto& ending : endings) {
        int calls = 0;
        const auto node = addSprite();
        node->run(forever(sequence(call([&] { ending(*node); }), call([&] { ++calls; }), wait(0.1f))));
        rig.wait(0.5);
        EXPECT_EQ(calls, 0);
    }
}

struct Clock : Node {
    void tick() { ++ticks; }
    void tickAndRearm() {
        tick();
        scheduleOnce(&Clock::tickAndRearm, 0);
    }
    int ticks = 0;
};

TEST_F(ActionTest, AskingAgainForAPendingTimerKeepsItsDelay) {
    const auto clock = scene->add(std::make_shared<Clock>());
    clock->scheduleOnce(&Clock::tick, 1);
    rig.wait(0.5);
    clock->scheduleOnce(&Clock::tick, 1);
    rig.wait(0.5);
    EXPECT_EQ(clock->ticks, 1);

    clock->schedule(&Clock::tick, 1);
    rig.wait(0.5);
    clock->schedule(&Clock::tick, 0.25f);
    rig.wait(1);
    EXPECT_EQ(clock->ticks, 1 + 3) << "at 1, 1.25 and 1.5 s";
}

TEST_F(ActionTest, ATimerOfNoDelayFiresOnTheNextFrameAndMayRearmItself) {
    const auto clock = scene->add(std::make_shared<Clock>());
    clock->scheduleOnce(&Clock::tickAndRearm, 0);
    EXPECT_EQ(clock->ticks, 0);
    rig.wait(0.5);
    EXPECT_EQ(clock->ticks, 30);
}

TEST_F(ActionTest, TimeCountsOnlyInTheRunningSceneAndNotWhileItIsBuiltOrPaused) {
    const auto next = Scene::create();
    const auto node = next->add(Sprite::create());
    node->run(moveBy({60, 0}, 1));
    rig.wait(1);
    director().replaceScene(next);
    director().advance(5);
    EXPECT_THAT(node->position(), IsAbout(1, 0));

    director().pause();
    rig.wait(1);
    director().resume();
    director().advance(5);
    EXPECT_THAT(node->position(), IsAbout(2, 0));
}

TEST_F(ActionTest, AStepThatIsNegativeInfiniteOrNotANumberMovesNothing) {
    const auto node = addSprite();
    node->run(moveBy({60, 0}, 1));
    node->run(forever(rotateBy(90, 1)));
    const auto clock = scene->add(std::make_shared<Clock>());
    clock->schedule(&Clock::tick, 0.25f);
    rig.wait(0.5);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const float step : {-1.0f, -kInfinity, kInfinity, std::numeric_limits<float>::quiet_NaN()}) {
        director().advance(step);
        // Asserted: a step that is not a number once brought the endless turn to an end that never came.
        ASSERT_THAT(node->position(), IsAbout(30, 0)) << step;
        ASSERT_NEAR(node->rotation(), 45, 0.01) << step;
        ASSERT_EQ(clock->ticks, 2) << step;
    }
    rig.wait(0.5);
    EXPECT_THAT(node->position(), IsAbout(60, 0));
    EXPECT_NEAR(node->rotation(), 90, 0.01);
    EXPECT_EQ(clock->ticks, 4);

    // Nor can an endless step be brought to its end by hand.
    Action endless = forever(rotateBy(90, 1));
    endless->seek(*node, 0.5);
    endless->complete(*node);
    EXPECT_NEAR(node->rotation(), 135, 0.01);
}

TEST_F(ActionTest, AHandleIsHarmlessBeforeItsNodeIsBuiltAndAfterItHasGone) {
    Handle<Sprite> gone = addSprite();
    gone->removeFromParent();
    EXPECT_FALSE(gone);
    rig.step();
    for (const Handle<Sprite>& handle : {gone, Handle<Sprite>{}}) {
        handle->setPicture("red.png");
        handle->run(wait(1));
        EXPECT_FALSE(handle->hasActions());
        EXPECT_FALSE(handle->contains({0, 0}));
    }
}

}  // namespace
}  // namespace engine
