#pragma once

#include "Classes/frame/Game.h"

namespace game {

/// The layer that celebrates: a small burst where a task was finished, or a shower from the top for a level.
/// A scene adds it as a child. Arming it again before it fires changes the burst but not its time.
class ParticleSetup : public Layer {
public:
    static Ptr<ParticleSetup> create() { return std::make_shared<ParticleSetup>(); }

    void ResetParticle(bool levelBurst, Vec2 position, float delay);
    /// The same, but a task's burst is silent.
    void ResetParticle1(bool levelBurst, Vec2 position, float delay);

private:
    void ResetTimer();
    void ResetTimer1();

    bool levelBurst_ = false;
    Vec2 burstPosition_;
};

}  // namespace game
