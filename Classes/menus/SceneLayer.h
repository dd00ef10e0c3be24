#pragma once

#include "Classes/bridge/demoClass.h"
#include "Classes/frame/Globals.h"
#include "Classes/toolkit/CustomActions.h"
#include "Classes/toolkit/Effects.h"

namespace game {

// A node's opacity doubles as its state; 253 to 255 look alike.
constexpr int kNormal = 255;
constexpr int kMarked = 254;    ///< pressed, armed, or a one-shot step already taken
constexpr int kFinished = 253;  ///< a tool whose task is done
constexpr int kDisabled = 150;

/// What every screen and every overlay is made of: the wiring of touches and the Back key, the input lock,
/// the story hand-off and the ways out. Derive through `Screen`. Its scene, or the screen it lies over, owns
/// it.
class SceneLayer : public Layer {
public:
    /// Switch the one input dispatcher, for every layer and the Back key alike.
    void Touch_Enable();
    void Touch_Disable();
    /// Input off now, and on again `seconds` after the latest call.
    void Touch_Method(float seconds);

    virtual void Tap_Sound();
    virtual void Start_Vocal() {}
    /// The story panel calls it when it closes.
    virtual void View_Start() {}

    /// Silence the scene, lock it, and leave through a 1 s fade: for the map, or for the next level.
    void Replace_Level();
    void Replace_Next();
    /// Only leave, through a 0.5 s fade.
    void redirLevel();
    void redirNext();

protected:
    using SceneFactory = std::function<Ptr<Scene>()>;

    /// Builds the screen. Timers and actions started here count from the moment the scene is entered.
    virtual void init() {}
    /// Every layer sees every touch that no menu takes, topmost first, with `Touch_Point` already set.
    virtual void onTouchBegan() {}
    virtual void onTouchMoved() {}
    virtual void onTouchEnded() {}
    /// Heard from 1 s after the scene is entered.
    virtual void onBackKey() {}
    /// The debug line that each lifted touch writes.
    virtual std::string touchLog() const;

    /// The latest touch, in this layer's own space.
    Vec2 Touch_Point;
    /// Whether it lies in the box of a child of this layer.
    bool touched(const Handle<Node>& child) const { return child->contains(Touch_Point); }

    /// Tells the host that the home screen is not showing, and has it hide its more-games button.
    static void hidePromotions();
    /// The same, after sending the screen's name to the analytics.
    static void announceScreen(const std::string& name);
    /// Fits a tall screen by squeezing the whole layer; the backdrop is stretched to keep covering the
    /// window.
    void squeezeLayer(Node& backdrop);

    /// Lays the story of `RunningPhase` over this layer; `verticalScale` is for a layer that is not squeezed.
    void addStoryPanel(int z, float verticalScale = 1);
    /// What the Back key does first: if the story panel is up, closes it at once and returns true.
    bool skipStory();

    /// Replaces the scene through a round fade, or at once if `fadeSeconds` is 0. Only the first call counts:
    /// after it, the factory is not even asked.
    void leaveFor(const SceneFactory& createScene, float fadeSeconds);
    /// Stops the layer's actions and all sound effects, and switches input off.
    void windDown();
    /// A tap on an exit of a layer that is not squeezed: presses the button, and takes the exit 0.5 s later.
    /// Input stays off meanwhile, so that it is the only one taken.
    void pressExit(Node& button, void (SceneLayer::*exit)());

    void build();

private:
    void EnabledKeyBack() { hearsBackKey_ = true; }

    Claim touchBegan(Vec2 point) final;
    void touchMoved(Vec2 point) final;
    void touchEnded(Vec2 point) final;
    void keyReleased(Key key) final;

    bool hearsBackKey_ = false;
};

/// Gives a screen or an overlay its factories: `class MainScreen : public Screen<MainScreen>`.
template <class Self, std::derived_from<SceneLayer> Base = SceneLayer>
class Screen : public Base {
public:
    using Base::Base;

    static Ptr<Self> create() {
        const auto layer = std::make_shared<Self>();
        layer->build();
        return layer;
    }

    static Ptr<Scene> createScene() {
        const auto scene = Scene::create();
        scene->add(create());
        return scene;
    }
};

}  // namespace game
