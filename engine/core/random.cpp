/*
 * Draws 64-bit words from a state that moves on with each draw, and maps them onto whole or real
 * ranges.
 */
#include "engine/core/random.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

int Random::Range(int min, int max) {
    // Taken in 64 bits, as the difference may not fit an int. The range may run downwards: from 5
    // to 2 the span is -3 and the offset 0 to 2, giving 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    const auto offset = static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    constexpr std::uint64_t kSteps = (1U << 24) - 1;  // As many as a float can tell apart.
    return std::lerp(min, max, static_cast<float>(next() & kSteps) / kSteps);
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

}  // namespace engine
