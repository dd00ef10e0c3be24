/*
 * Turns a user's intentions, such as reaching the map or opening a level, into touches, Back
 * presses and waits on the Rig. Steps find their targets by picture name and follow progress
 * through the recorded scene name, so they adapt to how long a fade takes. A step that cannot be
 * done throws through require, naming what was expected.
 */
#include "tests/replay/Driver.h"

#include <algorithm>
#include <map>

#include "Classes/bridge/AndroidJNI.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/frame/GameApplication.h"
#include "engine/storage/Files.h"
#include "tests/replay/Globals.h"

namespace replay {
namespace {

constexpr const char* kTransition = "RoundFadeTransition";

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error{complaint};
}

}  // namespace

Driver::Driver(Options options) : Rig(std::move(options)) {
    // Must come before the launch, or the game would start with values left by an earlier Driver
    // in the same process.
    resetGlobals();
    game::startGame().launch();
    // Lets the first scene start while now() is still 0.
    director().advance(0);
}

void Driver::pause() {
    game::GameApplication::current().enterBackground();
    step();
}

void Driver::resume() {
    game::GameApplication::current().enterForeground();
    step();
}

bool Driver::native(const std::string& name, const std::string& text) {
    using game::AndroidJNI;
    // Built on each call because the first entry refers to this call's text.
    const std::map<std::string, std::function<void()>> callbacks = {
        {"ScaleMyView", [&text] { AndroidJNI::ScaleMyView(text); }},
        {"saveShareCallback", AndroidJNI::saveShareCallback},
        {"isAdColonyAdAvailable", AndroidJNI::isAdColonyAdAvailable},
        {"AdColonyVideoShown", AndroidJNI::AdColonyVideoShown}};
    if (!callbacks.contains(name)) return false;
    callbacks.at(name)();
    step();
    return true;
}

Vec2 Driver::placeOf(const std::string& name) const {
    const std::optional<Shown> shown = find(name);
    require(shown.has_value(),
            format("%s does not show in %s at %.2f s", name.c_str(), scene().c_str(), now()));
    // A picture that is partly outside the window is tapped at the middle of its visible part,
    // since its own centre may lie outside.
    return shown->box.overlap(Rect::of(game::kDesignSize)).centre();
}

void Driver::waitForScene(const std::string& name, double limit) {
    const bool arrived = waitUntil([&] { return scene() == name; }, limit);
    require(arrived, "waited for " + name + ", but the scene is " + scene());
}

void Driver::goToMap() {
    waitForScene("MainScreen");
    waitUntil([this] { return input().isEnabled() && shows("MN_playBtn.png"); });
    wait(0.5);
    tapOn("MN_playBtn.png");
    waitForScene("LevelScreen");
    closeStory();
    wait(1);
}

void Driver::openLevel(int level) {
    if (scene() == "SplashActivity" || scene() == "MainScreen") goToMap();
    waitForScene("LevelScreen");
    // The map ignores taps on its levels at first; 1.8 s is still too early.
    wait(2);
    tapOn(format("LevelScreen_No%d.png", level));
    // The fade has to be seen first: on the map the next condition is already true and would end
    // the wait at once.
    waitForScene(kTransition);
    waitUntil([this] { return scene() != kTransition; });
}

void Driver::closeStory() {
    waitUntil([] { return input().isEnabled(); });
    if (!game::isStatingScreen) return;
    wait(0.4);  // after the shortest fade, the card is still sliding in
    tapOn("Story_Close.png");
    require(waitUntil([] { return !game::isStatingScreen; }, 1), "the story card did not close");
}

void Driver::backTo(const std::string& name, double limit) {
    // Looks for the scene for up to half a second before each Back, so no key is pressed if it is
    // already running.
    for (const double deadline = now() + limit; !waitUntil([&] { return scene() == name; }, 0.5); back()) {
        require(now() < deadline, "Back does not lead from " + scene() + " to " + name);
    }
}

Image Driver::savedPhoto() const {
    // An unreadable file is passed on as empty data, which is no image, so it ends in the same
    // complaint as a damaged one.
    const auto photo = Image::decode(readWhole(dataFolder() / game::kPhotoFile).value_or(""));
    require(photo.has_value(), "there is no saved photo");
    return *photo;
}

}  // namespace replay
