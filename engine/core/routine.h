#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

/// The time as the game sees it; it stands still during a frame.
struct FrameTime {
    std::uint64_t number = 0;
    double time = 0;      ///< Seconds of play: the sum of all frame times.
    float deltaTime = 0;  ///< Seconds since the frame before.
};

/// The two places in a frame at which routines go on.
enum class FramePhase { AfterUpdate, EndOfFrame };

/// What a routine awaits.
struct Wait {
    FramePhase phase = FramePhase::AfterUpdate;
    double seconds = 0;
};

constexpr Wait NextFrame() {
    return {};
}

constexpr Wait EndOfFrame() {
    return {.phase = FramePhase::EndOfFrame};
}

constexpr Wait WaitSeconds(double seconds) {
    return {.seconds = seconds};
}

/// A coroutine that spreads its work over frames, by `co_await` of a `Wait` or of another routine.
/// It does nothing until a component starts it or a running routine awaits it.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine();

    /// Runs the routine up to its first wait. `frame` must outlive it.
    void Start(const FrameTime& frame);

    /// Lets the routine go on if what it awaits is over.
    void Advance(FramePhase phase);

    bool IsDone() const;

    /// Throws the error that ended the routine, if one did.
    void RethrowError() const;

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class Routine::promise_type {
public:
    /// Awaits a routine inside this one; an error of the inner routine comes out of the `co_await`.
    struct Inner {
        Routine& routine;

        bool await_ready() const { return routine.IsDone(); }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { std::exchange(routine, {}).RethrowError(); }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    Inner await_transform(Routine inner);

private:
    friend Routine;

    bool isDue(FramePhase phase) const;

    const FrameTime* _frame = nullptr;
    FramePhase _phase{};
    std::uint64_t _waitingSinceFrame = 0;
    double _wakeTime = 0;
    Routine _inner;
    std::exception_ptr _error;
};

/// A routine that a component has started.
struct RunningRoutine {
    Routine routine;
    bool stopped = false;

    bool IsOver() const { return stopped || routine.IsDone(); }
};

/// Lets its holder watch or stop a started routine, without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& running) : _running(running) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _running;
};

}  // namespace engine
