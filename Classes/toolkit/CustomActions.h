#pragma once

#include "Classes/frame/Game.h"

// Steps that let an action chain carry a whole little effect. They are values, like the engine's own.
namespace game {

/// Plays an effect when it starts, and cuts it off when its time is up or it is stopped.
class SoundAction : public CopyableStep<SoundAction> {
public:
    SoundAction(std::string file, float duration, bool loop = false)
        : CopyableStep(duration), file_(std::move(file)), loop_(loop) {}

private:
    void start(Node&) override { id_ = audio().playEffect(file_, loop_); }
    void stop(Node&) override { audio().stopEffect(id_); }

    std::string file_;
    bool loop_;
    SoundId id_ = 0;
};

/// Gives a sprite another picture after a delay. The switch runs as an action of its own, which keeps the
/// sprite busy for 0.1 s more.
class ImageChange : public CopyableStep<ImageChange> {
public:
    explicit ImageChange(std::string file, float delay = 0) : CopyableStep(delay), file_(std::move(file)) {}

private:
    void start(Node& target) override;

    std::string file_;
};

/// Sets the target's z-order, and takes no time.
class ZorderLocal : public CopyableStep<ZorderLocal> {
public:
    explicit ZorderLocal(int z) : CopyableStep(0), z_(z) {}

private:
    void start(Node& target) override { target.setZOrder(z_); }

    int z_;
};

/// Takes a skeleton slot's alpha from one end to the other, whatever it was. Any other target is left alone.
template <bool kFadesIn>
class FadeSlot : public CopyableStep<FadeSlot<kFadesIn>> {
public:
    FadeSlot(float duration, std::string slot) : CopyableStep<FadeSlot>(duration), slot_(std::move(slot)) {}

private:
    void update(Node& target, float progress) override {
        auto* skeleton = dynamic_cast<Skeleton*>(&target);
        if (skeleton && skeleton->hasSlot(slot_))
            skeleton->setSlotAlpha(slot_, kFadesIn ? progress : 1 - progress);
    }

    std::string slot_;
};

using FadeInSlot = FadeSlot<true>;
using FadeOutSlot = FadeSlot<false>;

}  // namespace game
