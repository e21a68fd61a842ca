#pragma once

#include <chrono>

namespace engine {

/// A moment in universal time.
using Instant = std::chrono::sys_time<std::chrono::microseconds>;

/// The moment `seconds` after `start`.
Instant After(Instant start, double seconds);

/// The seconds from `from` until `to`; negative when `to` is the earlier.
double SecondsBetween(Instant from, Instant to);

/// Where all time in the game comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// The time of day, which the user may set back or forth.
    virtual Instant Now() const = 0;

    /// Seconds since some fixed moment; never runs backwards.
    virtual double SteadySeconds() const = 0;
};

/// The device's own time.
class SystemClock final : public Clock {
public:
    Instant Now() const override;
    double SteadySeconds() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Instant start = {}) : _start(start), _now(start) {}

    Instant Now() const override { return _now; }
    double SteadySeconds() const override { return SecondsBetween(_start, _now); }
    void Advance(double seconds) { _now = After(_now, seconds); }

private:
    Instant _start;
    Instant _now;
};

}  // namespace engine
