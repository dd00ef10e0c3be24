#pragma once

#include "Classes/frame/Game.h"

// The host's banner ad takes a strip of the window, and the running scene is squeezed to leave it free.
namespace game {

/// Each run starts unsqueezed, until the host reports its banner.
void resetBannerRoom();

/// Squeezes the running scene to `ScalePixels` percent of its height, and remembers that for later scenes.
void squeezeRunningScene();

/// The director's hook: carries the squeeze over from scene to scene.
void BannerScaleOnSceneChange(const Handle<Scene>& outgoing, Scene& incoming);

}  // namespace game
