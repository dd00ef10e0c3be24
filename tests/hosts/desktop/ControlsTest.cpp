/*
 * Feeds window events to the desktop controls and checks what then reaches a running game. Each
 * frame hands over its events, has the held move delivered, and only then steps the game. The
 * touch log swallows the touch that begins, so that its moves and its end come to it as well.
 */
#include "hosts/desktop/Controls.h"

#include "Classes/frame/GameApplication.h"
#include "tests/GameTest.h"

namespace game {
namespace {

using enum WindowEvent::Kind;

struct TouchLog : Node {
    std::vector<std::string> touches;

    Claim touchBegan(Vec2 point) override {
        note("began", point);
        return Claim::Swallow;
    }
    void touchMoved(Vec2 point) override { note("moved", point); }
    void touchEnded(Vec2 point) override { note("ended", point); }
    void note(const char* what, Vec2 point) { touches.push_back(format("%s %g %g", what, point.x, point.y)); }
};

class ControlsTest : public GameTest {
protected:
    void oneFrameOf(const std::vector<WindowEvent>& events) {
        for (const WindowEvent& event : events) controls.handle(event);
        controls.deliverMove();
        game.step();
    }

    desktop::Controls controls{GameApplication::current()};
};

TEST_F(ControlsTest, AMouseGivesOneMoveAFrameAndStaysInsideTheWindow) {
    const auto log = std::make_shared<TouchLog>();
    director().runningScene()->add(log);

    oneFrameOf({{Press, {-30, 250}}, {Move, {20, 250}}, {Release, {20, 250}}});  // from the margin
    // The expected figures fit a window of 600 by 1000 shown as 768 by 1024 with y upwards: 300 *
    // 1.28 = 384 and 1024 - 250 * 1.024 = 768. Points beyond the edge are held to it, so 900, -5
    // ends at 768 1024.
    oneFrameOf({{Press, {300, 250}}, {Move, {200, 250}}, {Move, {150, 500}}});
    oneFrameOf({});
    oneFrameOf({{Move, {10, 10}}, {Move, {-40, 1200}}, {Release, {900, -5}}});
    EXPECT_THAT(log->touches, ElementsAre("began 384 768", "moved 192 512", "moved 0 0", "ended 768 1024"));
}

TEST_F(ControlsTest, OnlyARealChangeOfStateReachesTheGame) {
    oneFrameOf({{Restored}, {Restored}});  // as maximising and unmaximising send
    oneFrameOf({{Minimised}, {Minimised}});
    // While minimised the splash must not run out, however long the game waits.
    game.wait(1);
    EXPECT_EQ(game.scene(), "SplashActivity");

    oneFrameOf({{Restored}, {Restored}});
    game.wait(1);
    EXPECT_EQ(game.scene(), "MainScreen");
    EXPECT_EQ(game.count("host", "gameResumeCallback"), 0);
}

}  // namespace
}  // namespace game
