/*
 * Runs the engine off screen on a clock that moves one frame at a time, feeds it input and records
 * what it reports. Everything that takes time goes through step(), so a script gives the same
 * timing however fast the machine is. As Host and Observer, the Rig turns the engine's calls into
 * events stamped with that clock. Queries about pictures walk the running scene instead of
 * comparing pixels, so they work with drawing switched off.
 */
#include "tests/replay/Rig.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Owned.h"
#include "engine/render/Renderer.h"

namespace replay {
namespace {

std::string className(const Node& node) {
    const Owned<char, std::free> full{abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr)};
    const std::string name = full.get();
    // Drops the namespace, so game::LevelScreen becomes LevelScreen. With no colon, rfind gives
    // npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

// Gives the name a test looks for. Other kinds of node get an empty name, which nodes() takes as a
// reason to skip them.
std::string nameOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->picture();
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) return skeleton->file();
    return {};
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the six X characters, so it needs a string it can change.
    std::string pattern = std::filesystem::temp_directory_path() / "druvane-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error{"cannot make a temporary folder"};
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure instead of throwing, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Rig::Rig(Options options)
    : options_(std::move(options)), window_("replay", kScreen, {8, 8, 8, 8, 0, 0}, Window::Mode::OffScreen) {
    if (options_.data.empty()) options_.data = scratch_.path();
    // Set before the engine is built, so that messages from its start are recorded too.
    setObserver(this);
    engine_.emplace(static_cast<Host&>(*this),
                    Engine::Options{options_.assets, options_.data, options_.seed, options_.draw});
    director().view = View{"replay", kScreen};
}

Rig::~Rig() {
    // The engine goes first, while the observer and the window it uses still exist. The scratch
    // folder is declared before them and so is deleted after them.
    engine_.reset();
    setObserver(nullptr);
}

void Rig::step() {
    // Counted before the engine advances, so events raised during the frame carry the time at its
    // end.
    ++frames_;
    director().advance(kFrame);
    if (options_.draw && !director().isPaused()) {
        director().draw();
        renderer().finish();
    }
    if (afterStep) afterStep();
}

void Rig::wait(double seconds) {
    // Rounds to whole frames, so 0.1 s is 6 steps and less than half a frame is none.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) step();
}

bool Rig::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first step, so one that already holds costs no time, and
    // a limit of 0 means a single look.
    for (const double deadline = now() + limit; !condition(); step()) {
        if (now() >= deadline) return false;
    }
    return true;
}

void Rig::down(Vec2 point) {
    input().press(point);
    step();
}

void Rig::move(Vec2 point) {
    input().move(point);
    step();
}

void Rig::up(Vec2 point) {
    input().release(point);
    step();
}

void Rig::back() {
    input().releaseKey(Key::Back);
    step();
}

void Rig::tap(Vec2 point) {
    down(point);
    up(point);
}

void Rig::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    // The last move ends on the target itself. With 10 moves the drag takes 12 frames, counting
    // the press and the release.
    for (int i = 1; i <= moves; ++i) move(lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    up(to);
}

std::vector<Shown> Rig::nodes() const {
    std::vector<Shown> shown;
    for (const auto& [node, transform, alpha] : director().runningScene()->appearances()) {
        std::string name = nameOf(*node);
        // Fully transparent nodes are left out as well, so a picture that has faded away no longer
        // counts as showing.
        if (name.empty() || alpha <= 0) continue;
        const Rect box = transform.bounds(node->extent());
        if (!box.intersects(Rect::of(director().windowSize()))) continue;
        shown.push_back({std::move(name), box, static_cast<int>(std::lround(alpha * 255)), node});
    }
    return shown;
}

std::optional<Shown> Rig::find(const std::string& name) const {
    const std::vector<Shown> all = nodes();
    // The list is in drawing order, so searching from its end finds the copy drawn on top.
    const auto found = std::ranges::find(all.rbegin(), all.rend(), name, &Shown::name);
    return found == all.rend() ? std::nullopt : std::optional{*found};
}

Image Rig::screen() {
    director().draw();
    const Renderer::Pass pass{{0, kScreen, kScreen}};
    return renderer().readPixels().value();
}

Colour Rig::pixelAt(Vec2 point) {
    const Size window = director().windowSize();
    // Scales from design units to pixels and flips the vertical axis: y = 0 reads row 999, and
    // half the window's height reads row 499. The point must lie inside the window.
    return screen().at(static_cast<int>(point.x / window.width * kScreen.width),
                       static_cast<int>(kScreen.height - 1 - point.y / window.height * kScreen.height));
}

std::vector<std::string> Rig::names(const std::string& kind) const {
    std::vector<std::string> found;
    for (const Event& event : events) {
        if (event.kind == kind) found.push_back(event.name);
    }
    return found;
}

int Rig::count(const std::string& kind, const std::string& name) const {
    return static_cast<int>(std::ranges::count(names(kind), name));
}

// The reference points into events and may dangle once another event is recorded, so read it
// before the next step.
const Event& Rig::last(const std::string& kind, const std::string& name) const {
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->kind == kind && event->name == name) return *event;
    }
    throw std::runtime_error{"there has been no " + kind + " " + name};
}

std::vector<std::string> Rig::takeErrors() {
    std::vector<std::string> errors = names("error");
    std::erase_if(events, [](const Event& event) { return event.kind == "error"; });
    return errors;
}

bool Rig::call(const HostMethod& method, const std::optional<std::string>& argument) {
    // Returning false plays a host that lacks this method; such a call leaves no event.
    if (options_.missingHostMethods.contains(method.name)) return false;
    record("host", method.name, argument);
    return true;
}

void Rig::logged(LogLevel level, const std::string& tag, const std::string& text) {
    record(level == LogLevel::Error ? "error" : "log", text, tag);
}

void Rig::sceneStarted(const Scene& scene) {
    // A screen is a plain Scene holding a layer, so it goes by the layer's class. A transition is
    // a class derived from Scene and goes by its own name, which lets scripts wait for a fade.
    const bool isPlain = typeid(scene) == typeid(Scene) && !scene.children().empty();
    scene_ = isPlain ? className(*scene.children().front()) : className(scene);
    record("scene", scene_);
}

void Rig::record(const char* kind, const std::string& name, const std::optional<std::string>& argument) {
    events.push_back({now(), kind, name, argument});
}

}  // namespace replay
