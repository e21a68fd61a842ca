/*
 * Carries coroutines across frames: a `co_await` records in the promise what is awaited, and
 * `Advance` resumes the coroutine once that is over. A routine owns the inner one it awaits and
 * passes each advance down, so a caller drives only the outermost.
 */
#include "engine/core/routine.h"

namespace engine {
namespace {

/// Frame times are summed with rounding, which must not cost a wait a whole further frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void Routine::Start(const FrameTime& frame) {
    _handle.promise()._frame = &frame;
    _handle.resume();
}

void Routine::Advance(FramePhase phase) {
    promise_type& promise = _handle.promise();
    // Read before the inner routine advances: one that ends in this call would otherwise look like
    // none, and the outer routine would be tested against its own earlier wait.
    const bool awaitsInner = !promise._inner.IsDone();
    if (awaitsInner) {
        promise._inner.Advance(phase);
    }
    if (awaitsInner ? promise._inner.IsDone() : promise.isDue(phase)) {
        _handle.resume();
    }
}

bool Routine::IsDone() const {
    return !_handle || _handle.done();
}

void Routine::RethrowError() const {
    if (_handle && _handle.promise()._error) {
        std::rethrow_exception(_handle.promise()._error);
    }
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    _phase = wait.phase;
    _waitingSinceFrame = _frame->number;
    _wakeTime = _frame->time + wait.seconds;
    return {};
}

Routine::promise_type::Inner Routine::promise_type::await_transform(Routine inner) {
    _inner = std::move(inner);
    // An inner routine that ends without waiting is done by now, so `await_ready` lets the outer
    // one go on without a pause.
    _inner.Start(*_frame);
    return {_inner};
}

bool Routine::promise_type::isDue(FramePhase phase) const {
    if (phase != _phase) {
        return false;
    }
    // An end-of-frame wait can end in the frame that began it; the other kind needs a later frame,
    // even for zero seconds.
    return phase == FramePhase::EndOfFrame ||
           (_frame->number > _waitingSinceFrame && _frame->time + kTimeTolerance >= _wakeTime);
}

bool RoutineHandle::IsRunning() const {
    const auto running = _running.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto running = _running.lock()) {
        running->stopped = true;
    }
}

}  // namespace engine
