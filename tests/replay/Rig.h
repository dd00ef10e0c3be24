#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/host/Engine.h"
#include "engine/host/Window.h"
#include "engine/render/Image.h"

namespace replay {

using namespace engine;

/// A folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Options {
    std::uint32_t seed = 1;
    std::string language = "en";
    std::filesystem::path data = {};  ///< empty: a fresh temporary folder
    std::filesystem::path assets = DRUVANE_ASSETS;
    bool draw = false;  ///< every frame, not only for shots and captures
    std::set<std::string> missingHostMethods = {};
};

struct Event {
    double time;
    /// "scene", "sound", "music", "host" or "error"; and, for tests only, "stop" (of a sound), "log" and
    /// "message".
    std::string kind;
    std::string name;
    std::optional<std::string> argument = {};
};

/// Something that shows in the window.
struct Shown {
    std::string name;  ///< its file, or a label's text
    Rect box;
    int opacity;
    Handle<Node> node;
};

/// The real engine with no window to be seen, stepped frame by frame, and a host that records what happens.
/// There can be one at a time.
class Rig : private Host, private Observer {
public:
    static constexpr Size kScreen{600, 1000};
    static constexpr float kFrame = 1.0f / 60;

    explicit Rig(Options options = {});
    ~Rig() override;

    double now() const { return static_cast<double>(frames_) / 60; }
    void step();
    /// Called at the end of every frame, for whoever watches or interrupts a script.
    std::function<void()> afterStep;
    void wait(double seconds);
    /// Steps until the condition holds; false if it still does not after `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, double limit = 20);

    // Each of these is followed by one frame. Points are design units of the window.
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void back();
    void tap(Vec2 point);
    /// Down, `moves` even moves, up.
    void drag(Vec2 from, Vec2 to, int moves = 10);

    /// In drawing order.
    std::vector<Shown> nodes() const;
    /// The topmost thing of that name in the window.
    std::optional<Shown> find(const std::string& name) const;
    bool shows(const std::string& name) const { return find(name).has_value(); }
    /// The class of the running scene's layer, or of the transition.
    const std::string& scene() const { return scene_; }
    Image screen();
    Colour pixelAt(Vec2 point);
    [[nodiscard]] bool shot(const std::filesystem::path& file) { return screen().savePng(file); }

    std::vector<Event> events;
    /// The names of the recorded events of one kind, in order.
    std::vector<std::string> names(const std::string& kind) const;
    int count(const std::string& kind, const std::string& name) const;
    /// The latest such event; throws if there is none.
    const Event& last(const std::string& kind, const std::string& name) const;
    /// The errors so far, which are then forgotten.
    std::vector<std::string> takeErrors();
    const std::filesystem::path& dataFolder() const { return options_.data; }

private:
    bool call(const HostMethod& method, const std::optional<std::string>& argument) override;
    std::string languageCode() override { return options_.language; }
    GlFunction glFunction(const char* name) override { return window_.glFunction(name); }
    void showMessageBox(const std::string& title, const std::string& text) override {
        record("message", title, text);
    }

    void logged(LogLevel level, const std::string& tag, const std::string& text) override;
    void sceneStarted(const Scene& scene) override;
    void effectPlayed(const std::string& file) override { record("sound", file); }
    void effectStopped(const std::string& file) override { record("stop", file); }
    void musicPlayed(const std::string& file) override { record("music", file); }

    void record(const char* kind, const std::string& name, const std::optional<std::string>& argument = {});

    TemporaryFolder scratch_;
    Options options_;
    Window window_;
    std::optional<Engine> engine_;
    std::string scene_;
    long frames_ = 0;
};

}  // namespace replay
