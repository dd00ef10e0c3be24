/*
 * Small helpers for sprites, action chains and skeletons. They keep no state of their own: what
 * they start lives on in the node or skeleton they are given. The Print functions only write to
 * the debug log.
 */
#include "Classes/toolkit/Effects.h"

namespace game {

Handle<Sprite> createSprite(Node& parent, const std::string& file, Vec2 position, int z) {
    return parent.add(Sprite::create(file), {.at = position, .z = z});
}

// Lasts two steps: at 0.2 s each, 0.4 s in all.
Action pulse(Scale pressed, Scale released, float stepSeconds) {
    return sequence(scaleTo(pressed, stepSeconds), scaleTo(released, stepSeconds));
}

void TapEffect(Node& node) { node.run(backOut(pulse(1.1f, 1, 0.2f))); }

Action flapWings() { return forever(flipBook({"p6_Butterfly1.png", "p6_Butterfly2.png"}, 0.2f)); }

void MyEffect::ShakingJelly(Node& sprite, float stepDuration, float delay) {
    // The last scale is a plain 1, so the sprite ends there whatever its size was before. With
    // steps of 0.1 s and a delay of 1 s, the whole takes 1.5 s.
    constexpr Scale kWobble[] = {1.2f, {1, 1.2f}, {1.2f, 1}, {1, 1.2f}, 1};
    std::vector<Action> steps{wait(delay)};
    for (const Scale scale : kWobble) steps.push_back(scaleTo(scale, stepDuration));
    sprite.run(sequence(std::move(steps)));
}

void playAnimations(Skeleton& skeleton, const std::vector<std::string>& animations) {
    // Without this the new list would wait behind the old one. An empty list just leaves the
    // tracks cleared.
    skeleton.clearTracks();
    queueAnimations(skeleton, animations);
}

void queueAnimations(Skeleton& skeleton, const std::vector<std::string>& animations) {
    for (const std::string& animation : animations) skeleton.addAnimation(kTrack, animation);
}

void PrintAllAnimation(const Skeleton& skeleton) {
    for (const auto& animation : skeleton.data().animations) {
        logDebug(format("%s,%f", animation.name.c_str(), animation.duration));
    }
}

void PrintAllSlots(const Skeleton& skeleton) {
    for (const auto& slot : skeleton.data().slots) logDebug(slot.name);
}

}  // namespace game
