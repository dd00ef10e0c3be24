#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

struct PropertyList;

/// Emits and draws the particles that a property list describes (see docs/assets.md). It starts emitting as
/// soon as it is in the running scene; if its file cannot be loaded it never does.
class ParticleSystem : public Node {
public:
    static Ptr<ParticleSystem> create(const std::string& file);
    /// One that removes itself when its last particle has died.
    static Ptr<ParticleSystem> createBurst(const std::string& file);

    void setPicture(const std::string& file);
    /// Emits no more; the particles in flight live on.
    void stop() { emitting_ = false; }
    /// Starts again from nothing.
    void restart();

    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    struct Spread {
        float middle = 0;
        float variance = 0;
        float pick() const;
    };
    struct Recipe {
        float burst = 0, rate = 0, duration = 0, drag = 0, endScale = 1, fadeIn = 0, fadeOut = 0;
        Spread life, x, y, angle, speed, size, turn, spin;
        Vec2 gravity;
        std::vector<Colour> colours;
    };
    struct Particle {
        Vec2 emittedAt, offset, velocity;
        float age, life, size, turn, spin;
        Colour colour;
    };

    static Recipe read(const PropertyList& list);
    void advance(float seconds) override;
    void emit(float seconds);
    Particle newParticle() const;

    Recipe recipe_;
    Material material_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool removesItself_ = false;
};

}  // namespace engine
