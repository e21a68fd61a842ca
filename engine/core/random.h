#pragma once

#include <cstdint>

namespace engine {

/// A small generator of random numbers that gives the same run for the same seed everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The generator that the game draws from, seeded by the device. Assign to it to replace it.
    static Random& Shared();

    /// A whole number from `min` up to but not including `max`; `min` itself when the two are equal.
    int Range(int min, int max);

    /// A real number from `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t next();

    std::uint64_t _state;
};

}  // namespace engine
