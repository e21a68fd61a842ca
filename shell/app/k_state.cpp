/*
 * Passes the frame calls on to the one current state and switches states when one of them asks.
 * Start initializes all the states before it enables the starting one, and SwitchState does
 * nothing until a state is current.
 */
#include "shell/app/k_state.h"

#include "engine/core/world.h"

namespace shell {

void KState::LoadScene(std::string_view name) {
    world().LoadScene(name);
}

void KStateManager::Start() {
    for (KState* each : sceneStates) {
        each->onChangeState.Subscribe([this](states next) { SwitchState(next); });
        each->KInitialize();
    }
    for (KState* each : sceneStates) {
        if (each->state == startState) {
            _currentState = each;
        }
    }
    if (_currentState) {
        _currentState->KOnEnable();
    }
}

void KStateManager::Update() {
    if (_currentState) {
        _currentState->KUpdate();
    }
}

void KStateManager::FixedUpdate() {
    if (_currentState) {
        _currentState->KFixedUpdate();
    }
}

void KStateManager::SwitchState(states next) {
    if (!_currentState) {
        return;
    }
    // The old state is disabled before the new one is enabled. A switch to the current state
    // disables it and enables it again.
    _currentState->KOnDisable();
    for (KState* each : sceneStates) {
        if (each->state == next) {
            _currentState = each;
            each->KOnEnable();
        }
    }
}

}  // namespace shell
