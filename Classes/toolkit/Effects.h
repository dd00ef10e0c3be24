#pragma once

#include "Classes/frame/Game.h"
#include "Classes/frame/Globals.h"

// Small things that many scenes do.
namespace game {

Handle<Sprite> createSprite(Node& parent, const std::string& file, Vec2 position, int z = 0);

/// The scale that shows a picture in true proportion, at that size, on a layer that is not squeezed.
inline Scale upright(float size = 1) { return {size, size * scaleY}; }

/// A button's press: to one scale, then to the other, `stepSeconds` each.
Action pulse(Scale pressed, Scale released = 1, float stepSeconds = 0.1f);
/// A springy press that leaves the node at scale 1.
void TapEffect(Node& node);
/// A butterfly's wing beat, for ever.
Action flapWings();

class MyEffect {
public:
    MyEffect() = delete;
    /// A squash-and-stretch wobble of five steps that leaves the sprite at scale 1.
    static void ShakingJelly(Node& sprite, float stepDuration, float delay);
};

/// The track that every character's animations play on.
constexpr int kTrack = 1;
/// Clears the skeleton's tracks and plays the animations one after another, each once.
void playAnimations(Skeleton& skeleton, const std::vector<std::string>& animations);
/// Has them follow what it is playing now.
void queueAnimations(Skeleton& skeleton, const std::vector<std::string>& animations);

void PrintAllAnimation(const Skeleton& skeleton);
void PrintAllSlots(const Skeleton& skeleton);

}  // namespace game
