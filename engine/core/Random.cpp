#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 source;

}  // namespace

void seedRandom(std::uint32_t seed) { source.seed(seed); }

std::uint32_t randomBits() { return source(); }

int randomBelow(int count) { return static_cast<int>(randomBits() % static_cast<std::uint32_t>(count)); }

int randomBetween(int low, int high) { return low + randomBelow(high - low + 1); }

// A float holds 24 bits; with more, rounding could reach 1.
float randomFraction() { return static_cast<float>(randomBits() >> 8) / (1 << 24); }

bool coinToss() { return (randomBits() & 1) != 0; }

}  // namespace engine
