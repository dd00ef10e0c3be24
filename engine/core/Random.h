#pragma once

#include <cstdint>
#include <iterator>

// The one source of chance. With the same seed and the same touches, a run repeats exactly.
namespace engine {

void seedRandom(std::uint32_t seed);

/// Uniform over all 32-bit values.
std::uint32_t randomBits();
/// 0 to count - 1.
int randomBelow(int count);
/// `low` to `high`, both included.
int randomBetween(int low, int high);
/// From 0 up to 1.
float randomFraction();
bool coinToss();

template <class Choices>
const auto& randomOf(const Choices& choices) {
    return *std::next(std::begin(choices), randomBelow(static_cast<int>(std::size(choices))));
}

}  // namespace engine
