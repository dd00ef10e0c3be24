/*
 * Stores what to burst and where, then lets a one-shot timer fire it. The first timer adds the
 * task's sound and passes control to the second, which chooses the particles for both.
 */
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

void ParticleSetup::ResetParticle(bool levelBurst, Vec2 position, float delay) {
    levelBurst_ = levelBurst;
    burstPosition_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetParticle1(bool levelBurst, Vec2 position, float delay) {
    levelBurst_ = levelBurst;
    burstPosition_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer1, delay);
}

void ParticleSetup::ResetTimer() {
    // A level's sound belongs to the next step, so playing one here too would double it.
    if (!levelBurst_) audio().playEffect("particle 1.mp3");
    ResetTimer1();
}

void ParticleSetup::ResetTimer1() {
    if (levelBurst_) {
        // The stored position is not used for a level.
        audio().playEffect("PARTICLE.mp3");
        add(ParticleSystem::createBurst("PhaseCompleteParticle.plist"),
            {.at = {kCentre.x, kDesignSize.height}, .z = 9990});
    } else {
        add(ParticleSystem::createBurst("ToolCompleteParticle.plist"), {.at = burstPosition_, .z = 10000});
    }
}

}  // namespace game
