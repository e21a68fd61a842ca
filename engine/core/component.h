#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class GameObject;
class World;

/// A piece of behaviour on a scene object, which the world calls at each stage of its life.
/// One that is on no object is never called, and for it time stands at zero.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    bool IsAttached() const { return _object != nullptr; }
    GameObject& gameObject() const;
    World& world() const;

    /// Seconds of play so far, and since the frame before.
    float time() const;
    float deltaTime() const;

    /// A disabled component gets no frame calls; its routines go on.
    void SetEnabled(bool enabled);

    /// Runs `routine` up to its first wait, and on from there until it ends or this component does.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Called once, when the component's scene is complete, or at once in a scene that already runs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Called once, at the top of the first frame in which the component is enabled.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend GameObject;
    friend World;

    void wake();
    void startOnce();
    void advanceRoutines(FramePhase phase);
    void end();

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace engine
