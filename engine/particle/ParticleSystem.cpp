/*
 * Reads a recipe from a property list and runs particles by it. Each step first emits what is
 * owed, then moves, ages and removes particles; drawing works out size, fade and place from their
 * age without changing them. Chance comes from the engine's shared random source, so the number
 * and order of draws here affect whatever else uses it.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;

// "#ff8000" gives red 255, green 128 and blue 0. Where the text does not match, the remaining
// channels keep the defaults of `Colour`.
Colour parseColour(const std::string& text) {
    Colour colour;
    std::sscanf(text.c_str(), "#%2hhx%2hhx%2hhx", &colour.red, &colour.green, &colour.blue);
    return colour;
}

/// Rises from 0 to 1 over the first `share` of `progress`.
float ramp(float progress, float share) { return progress < share ? progress / share : 1; }

}  // namespace

Ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    const auto system = std::make_shared<ParticleSystem>();
    const std::optional<PropertyList> list = PropertyList::load(file);
    // A system returned early has not been restarted, so it is not emitting.
    if (!list) return system;
    if ((*list)["picture"].text.empty()) {
        files().reportBad(file, "names no picture");
        return system;
    }
    system->recipe_ = read(*list);
    system->material_.blend = (*list)["additive"].number() != 0 ? Blend::Additive : Blend::Normal;
    system->setPicture((*list)["picture"].text);
    system->restart();
    return system;
}

Ptr<ParticleSystem> ParticleSystem::createBurst(const std::string& file) {
    const auto system = create(file);
    // If loading failed, the system has no particles and is not emitting, so its first step
    // removes it.
    system->removesItself_ = true;
    return system;
}

ParticleSystem::Recipe ParticleSystem::read(const PropertyList& list) {
    // One name yields two entries: "life" also reads "lifeVariance", which is 0 if absent.
    const auto spread = [&list](const std::string& key, float fallback = 0) {
        return Spread{list[key].number(fallback), list[key + "Variance"].number()};
    };
    std::vector<Colour> colours;
    for (const PropertyList& item : list["colours"].items) colours.push_back(parseColour(item.text));
    // `randomOf()` needs at least one choice, since it takes a remainder by their number.
    if (colours.empty()) colours.emplace_back();
    return {.burst = list["burst"].number(),
            .rate = list["rate"].number(),
            .duration = list["duration"].number(),
            .drag = list["drag"].number(),
            .endScale = list["endScale"].number(1),
            .fadeIn = list["fadeIn"].number(),
            .fadeOut = list["fadeOut"].number(0.3f),
            .life = spread("life", 1),
            .x = spread("x"),
            .y = spread("y"),
            .angle = spread("angle", 90),
            .speed = spread("speed"),
            .size = spread("size", 32),
            .turn = spread("turn"),
            .spin = spread("spin"),
            .gravity = {list["gravityX"].number(), list["gravityY"].number()},
            .colours = std::move(colours)};
}

void ParticleSystem::setPicture(const std::string& file) {
    // If the picture cannot be loaded, the earlier one stays.
    if (auto texture = textures().load(file)) material_.texture = std::move(texture);
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    // The burst is only owed here; the next step emits it.
    owed_ = recipe_.burst;
    emitting_ = true;
}

// Uniform around the middle: 90 with a variance of 10 and a fraction of 0.25 gives 85. Without
// variance, no random number is used up.
float ParticleSystem::Spread::pick() const {
    return variance == 0 ? middle : middle + variance * (2 * randomFraction() - 1);
}

// The braces are evaluated in the order written, after the angle, so reordering the fields changes
// what a given seed produces. The floor on life keeps `draw()` from dividing by zero.
ParticleSystem::Particle ParticleSystem::newParticle() const {
    const Vec2 heading = direction(recipe_.angle.pick());
    return {.emittedAt = position(),
            .offset = {recipe_.x.pick(), recipe_.y.pick()},
            .velocity = heading * recipe_.speed.pick(),
            .age = 0,
            .life = std::max(recipe_.life.pick(), 0.01f),
            .size = recipe_.size.pick(),
            .turn = recipe_.turn.pick(),
            .spin = recipe_.spin.pick(),
            .colour = randomOf(recipe_.colours)};
}

void ParticleSystem::emit(float seconds) {
    const float room = kMostParticles - static_cast<float>(particles_.size());
    // The fraction left over is carried on: at a rate of 6, a step of 0.25 owes 1.5 and emits one,
    // and the next owes 2 and emits two. At the limit the room is 0, so no backlog builds up.
    owed_ = std::min(owed_ + recipe_.rate * seconds, room);
    for (; owed_ >= 1; --owed_) particles_.push_back(newParticle());
    elapsed_ += seconds;
    // A negative duration emits until stopped. A duration of 0 lasts for one step, which is enough
    // for a burst.
    emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
}

void ParticleSystem::advance(float seconds) {
    if (emitting_) emit(seconds);
    // Being exponential, the drag slows by the same factor over a given time however it is cut
    // into steps.
    const float slowing = std::exp(-recipe_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + recipe_.gravity * seconds) * slowing;
        particle.offset += particle.velocity * seconds;
        particle.turn += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removesItself_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform, float alpha) {
    if (!material_.texture || particles_.empty()) return;
    const Size picture = material_.texture->size();
    // Puts the picture's middle at the origin, so that it turns and scales about its centre.
    const Transform centred = Transform::of(Vec2{} - picture.centre());
    // Particles remember where they were emitted in the parent's space. Taking that back into the
    // node's present space leaves them behind when the node moves, rather than dragging them
    // along.
    const Transform fromParent = toParent().inverse();
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        // Size is the drawn width: 32 with an end scale of 0, halfway through life and with a
        // picture 64 wide, gives 32 * 0.5 / 64 = 0.25.
        const float scale = particle.size * std::lerp(1.0f, recipe_.endScale, progress) / picture.width;
        // With a fade-out of 0.5, a particle at 0.75 of its life is at half strength. A share of 0
        // means no ramp, and divides by nothing.
        const float fade = ramp(progress, recipe_.fadeIn) * ramp(1 - progress, recipe_.fadeOut);
        const Vec2 place = fromParent.apply(particle.emittedAt) + particle.offset;
        renderer.drawPicture(material_, Rect::of(picture),
                             transform * Transform::of(place, particle.turn, scale) * centred,
                             faded(particle.colour, alpha * fade));
    }
}

}  // namespace engine
