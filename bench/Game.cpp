#include <stdexcept>
#include <utility>

#include "Classes/levels/prince/Phase7_MenDressup.h"
#include "Classes/menus/LevelChain.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/MainScreen.h"
#include "bench/Figures.h"
#include "engine/render/Renderer.h"
#include "tests/levels/horse/PlayHorse.h"
#include "tests/whole/PlayThrough.h"

namespace bench {
namespace {

using namespace game;
using replay::Driver;

// A child's rub: to and fro by the span each frame, while the hand drifts from one dusty patch to the next.
constexpr float kRubSpan = 16;
constexpr float kDrift = 4;
constexpr std::size_t kWipingFrames = 600;
// A child's sweep: to and fro across the cart, a lane at a time, by this much each frame, over fresh dust.
constexpr float kSweep = 300;
constexpr Vec2 kSweepLanes[] = {{300, 250}, {650, 250}, {330, 380}, {650, 380}, {330, 510}, {650, 510}};
constexpr std::size_t kFastWipingFrames = 120;
// A stroke of three seconds, then half a second with the finger lifted.
constexpr int kStrokeFrames = 180;
constexpr double kRestSeconds = 0.5;

Ptr<Scene> createScreen(int screen) {
    if (screen == kHomePhase) return MainScreen::createScene();
    if (screen == kMapPhase) return LevelScreen::createScene();
    return screen > kMapPhase ? Phase7_MenDressup::createScene() : createLevelScene(screen);
}

void enter(Driver& game, Ptr<Scene> scene) {
    director().replaceScene(std::move(scene));
    input().setEnabled(true);
    game.step();
}

/// For the long runs: a frame a second is drawn, which still uploads all that is seen.
void drawNowAndThen(Driver& game) {
    game.afterStep = [frames = 0]() mutable {
        if (++frames % 60 != 0) return;
        director().draw();
        renderer().finish();
    };
}

double takePhoto(Driver& game) {
    game.tapOn("UI_camera.png");
    double slowest = 0;
    // The button's own press comes first; the work is the frame that captures, and the one that shows it.
    for (Stopwatch watch; !game.shows(kPhotoFile); slowest = std::max(slowest, watch.lap())) game.step();
    Stopwatch watch;
    game.step();
    const double total = slowest + watch.lap();
    game.wait(2);
    game.back();
    game.wait(0.5);
    return total;
}

/// Presses on the cloth in the panel and carries it to a point of the level.
void takeClothTo(Driver& game, Vec2 hand) {
    game.down(game.placeOf(horse::tool(1)));
    game.move(horse::inWindow(hand));
}

/// One frame of the rub: the finger to one side of the hand or the other, by turns.
void rubAt(Driver& game, Vec2 hand, int frame) {
    game.move(horse::inWindow(hand + Vec2{frame % 2 ? kRubSpan / 2 : -kRubSpan / 2, 0}));
}

/// Wipes the cart clean, once, and adds the time of each frame in which the cloth rubbed the dust.
void timeWiping(Driver& game, std::vector<double>& times) {
    game.openLevel(6);
    horse::begin(game);
    Vec2 hand = horse::kDustPatches[0];
    takeClothTo(game, hand);
    const int cleanCarts = game.count("sound", "Well Done.mp3");
    for (int frame = 0, next = 1; game.count("sound", "Well Done.mp3") == cleanCarts; ++frame) {
        if (frame > 60 * 60) throw std::runtime_error("a minute of rubbing did not wipe the cart clean");
        const Vec2 patch = horse::kDustPatches[next % std::size(horse::kDustPatches)];
        const float away = distance(hand, patch);
        if (away > kDrift) {
            hand = lerp(hand, patch, kDrift / away);
        } else {
            hand = patch;
            ++next;
        }
        Stopwatch watch;
        rubAt(game, hand, frame);
        times.push_back(watch.lap());
    }
    game.up(horse::inWindow(hand));
    game.backTo("LevelScreen");
}

/// Where the finger is on each frame of a sweep along the lanes.
std::vector<Vec2> sweepPoints() {
    std::vector<Vec2> points;
    float walked = 0;  // to the start of the lane
    int frame = 0;
    for (std::size_t i = 1; i < std::size(kSweepLanes); ++i) {
        const float length = distance(kSweepLanes[i - 1], kSweepLanes[i]);
        for (; static_cast<float>(frame) * kSweep <= walked + length; ++frame) {
            const float along = static_cast<float>(frame) * kSweep - walked;
            points.push_back(lerp(kSweepLanes[i - 1], kSweepLanes[i], along / length));
        }
        walked += length;
    }
    return points;
}

/// Sweeps the lanes of a freshly dusted cart, and adds the time of each frame of the sweep.
void timeFastWiping(Driver& game, std::vector<double>& times) {
    game.openLevel(6);
    horse::begin(game);
    const std::vector<Vec2> points = sweepPoints();
    takeClothTo(game, points.front());
    const int cleanCarts = game.count("sound", "Well Done.mp3");
    for (auto point = points.begin() + 1; point != points.end(); ++point) {
        if (game.count("sound", "Well Done.mp3") != cleanCarts) break;
        Stopwatch watch;
        game.move(horse::inWindow(*point));
        times.push_back(watch.lap());
    }
    game.up(horse::inWindow(points.back()));
    game.backTo("LevelScreen");
}

/// A stroke of a child who rubs one spot and never finishes: the cloth is taken, rubbed there and let go,
/// and the finger rests before the next.
void strokeOneSpot(Driver& game) {
    const Vec2 spot = horse::kDustPatches[0];
    takeClothTo(game, spot);
    // The press, the carry and the lift are three of the stroke's frames.
    for (int frame = 3; frame < kStrokeFrames; ++frame) rubAt(game, spot, frame);
    game.up(horse::inWindow(spot));
    game.wait(kRestSeconds);
    if (game.count("sound", "Well Done.mp3") > 0) throw std::runtime_error("rubbing one spot wiped the cart");
    game.events.clear();
}

}  // namespace

Figures measureLaunch() {
    Stopwatch watch;
    Driver game{{.draw = true}};
    game.step();
    // The rest of the splash is spent asleep, but for its last frame, which builds the home screen.
    double total = watch.lap();
    while (game.scene() != "MainScreen") {
        watch.lap();
        game.step();
    }
    return {{"launch", total + watch.lap()}};
}

Figures measurePlay() {
    Driver game{{.draw = true}};
    std::map<std::string, std::vector<double>> frames;
    Stopwatch watch;
    game.afterStep = [&, before = game.scene()]() mutable {
        const double time = watch.lap();
        if (std::exchange(before, game.scene()) == game.scene()) frames[game.scene()].push_back(time);
    };
    replay::playThrough(game);
    game.wait(10);
    game.afterStep = nullptr;
    // In this process, so that the peak covers all that the dust's strokes leave behind.
    while (frames["Phase6 wiping"].size() < kWipingFrames) timeWiping(game, frames["Phase6 wiping"]);
    while (frames["Phase6 fast wiping"].size() < kFastWipingFrames)
        timeFastWiping(game, frames["Phase6 fast wiping"]);

    Figures figures{{"peak", memory("VmHWM")}};
    frames.erase("SplashActivity");  // the launch covers it
    for (const auto& [scene, times] : frames) {
        figures["median/" + scene] = percentile(times, 50);
        figures["p99/" + scene] = percentile(times, 99);
    }
    return figures;
}

Figures measureBuildsAndCapture() {
    Driver game{{.draw = true}};
    Figures figures;
    for (int screen = 0; screen < kScreenCount; ++screen) {
        const double time = typical([&] {
            enter(game, Scene::create());  // so that nothing is left in the caches
            Stopwatch watch;
            enter(game, createScreen(screen));
            return watch.lap();
        });
        figures["build/" + game.scene()] = time;
    }

    enter(game, createLevelScene(5));
    game.wait(15);
    figures["capture"] = typical([&] { return takePhoto(game); });
    figures["save and load"] = typical([&] { return saveAndLoadWithSdl(game.dataFolder() / kPhotoFile); });
    return figures;
}

Figures measureRepeatedPlay() {
    Driver game;
    drawNowAndThen(game);
    std::vector<double> sizes;
    while (sizes.size() < 10) {
        replay::playThrough(game);
        game.events.clear();
        sizes.push_back(memory("VmRSS"));
    }
    return {{"growth", sizes.back() - sizes.front()}};
}

Figures measureWipingOneSpot() {
    Driver game;
    drawNowAndThen(game);
    game.openLevel(6);
    horse::begin(game);
    const double start = game.now();
    std::vector<double> sizes;
    for (int minute = 1; minute <= 10; ++minute) {
        while (game.now() < start + 60 * minute) strokeOneSpot(game);
        sizes.push_back(memory("VmRSS"));
    }
    return {{"wiping", sizes.back() - sizes.front()}};
}

Figures measureIdleHour(int screen) {
    Driver game;
    drawNowAndThen(game);
    enter(game, createScreen(screen));
    std::vector<double> sizes;
    while (sizes.size() <= 60) {
        game.wait(60);
        game.events.clear();
        sizes.push_back(memory("VmRSS"));
    }
    return {{"idle/" + game.scene(), sizes.back() - sizes.front()}};
}

}  // namespace bench
