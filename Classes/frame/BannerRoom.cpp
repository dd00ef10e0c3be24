/*
 * Keeps the scenes squeezed beside the host's banner. A squeeze animates the running scene and
 * stores its scale, and the scene-change hook reads that scale back for the next scene, so the
 * store is the link between the two.
 */
#include "Classes/frame/BannerRoom.h"

#include "Classes/frame/Globals.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

constexpr const char* kScaleKey = "Scale_Ratio";
constexpr const char* kFirstSceneScaleKey = "AdScaleRatio";
constexpr const char* kAtBottomKey = "Ad_Gravity_Bottom";

}  // namespace

void resetBannerRoom() {
    store().setNumber(kFirstSceneScaleKey, 1);
    store().setNumber(kScaleKey, 1);
    store().setBool(kAtBottomKey, true);
}

void squeezeRunningScene() {
    const Handle<Scene> scene = director().runningScene();
    const float target = ScalePixels / 100;
    // With the banner at the bottom the anchor is at height 1, otherwise at 0.
    scene->setAnchor({0.5f, store().getBool(kAtBottomKey) ? 1 : 0});
    logDebug(format("Scale : %f", target));
    // An earlier squeeze that is still under way would otherwise win over a report of no banner.
    const bool wasOnItsWay = scene->hasActions();
    scene->stopActions();
    // A repeated report of the same size must not replay the animation.
    if (scene->scale().y == target && !wasOnItsWay) return;
    // The animation starts from full height, even when the scene was already squeezed.
    scene->setScaleY(1);
    scene->run(scaleTo({1, target}, 0.5f));
    // Stored at once, not when the half second is over, so a scene that arrives meanwhile gets the
    // final scale.
    store().setNumber(kScaleKey, target);
}

void BannerScaleOnSceneChange(const Handle<Scene>& outgoing, Scene& incoming) {
    // The first scene has no predecessor, so it takes its scale from a key of its own, and only if
    // "AdView" is set.
    if (outgoing) {
        outgoing->stopActions();
        outgoing->setScaleY(1);
        incoming.setScaleY(store().getFloat(kScaleKey, 1));
    } else if (store().getBool("AdView")) {
        incoming.setScaleY(store().getFloat(kFirstSceneScaleKey, 1));
    }
}

}  // namespace game
