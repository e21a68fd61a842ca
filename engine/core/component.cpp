/*
 * Carries a component through its life: waking, enabling, a single start, its routines, and the
 * end. The hooks and the routines' errors go through `Guarded`. Flags for awake, enabled and
 * started decide which hooks are due, so their order of change matters.
 */
#include "engine/core/component.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject& Component::gameObject() const {
    if (!IsAttached()) {
        throw std::logic_error("The component is on no scene object.");
    }
    return *_object;
}

World& Component::world() const {
    return gameObject().world();
}

float Component::time() const {
    return IsAttached() ? static_cast<float>(world().frame().time) : 0;
}

float Component::deltaTime() const {
    return IsAttached() ? world().frame().deltaTime : 0;
}

void Component::SetEnabled(bool enabled) {
    // Before waking, only the flag changes, and `wake` acts on it later.
    if (std::exchange(_enabled, enabled) != enabled && _awake) {
        Guarded([&] { enabled ? OnEnable() : OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->routine = std::move(routine);
    running->routine.Start(world().frame());
    Guarded([&] { running->routine.RethrowError(); });
    _routines.push_back(running);
    return RoutineHandle(running);
}

void Component::StopAllRoutines() {
    // One of them may be the caller, so they are only marked here.
    for (const auto& running : _routines) {
        running->stopped = true;
    }
}

void Component::wake() {
    Guarded([this] { Awake(); });
    // Set after `Awake`, so that enabling itself in there does not run `OnEnable` twice.
    _awake = true;
    if (_enabled && !_object->IsDestroyed()) {
        Guarded([this] { OnEnable(); });
    }
}

void Component::startOnce() {
    // While disabled, `_started` is left untouched, so `Start` waits for a later call.
    if (_enabled && !std::exchange(_started, true)) {
        Guarded([this] { Start(); });
    }
}

void Component::advanceRoutines(FramePhase phase) {
    // A routine may start others, which have had their turn by then.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        // The reference survives growth of the list, which holds shared pointers.
        RunningRoutine& running = *_routines[i];
        if (!running.IsOver()) {
            running.routine.Advance(phase);
            Guarded([&] { running.routine.RethrowError(); });
        }
    }
    std::erase_if(_routines, [](const auto& running) { return running->IsOver(); });
}

void Component::end() {
    _routines.clear();
    // A component that never woke gets neither `OnDisable` nor `OnDestroy`.
    if (_awake) {
        SetEnabled(false);
        Guarded([this] { OnDestroy(); });
    }
}

}  // namespace engine
