/*
 * Converts between seconds and whole-microsecond instants, and reads the system's wall and steady
 * clocks.
 */
#include "engine/core/clock.h"

namespace engine {

using Seconds = std::chrono::duration<double>;

Instant After(Instant start, double seconds) {
    // Rounds to the nearest microsecond: 1.0 / 60 becomes 16667.
    return start + std::chrono::round<Instant::duration>(Seconds(seconds));
}

double SecondsBetween(Instant from, Instant to) {
    return Seconds(to - from).count();
}

Instant SystemClock::Now() const {
    return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
}

double SystemClock::SteadySeconds() const {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
