#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace shell {

enum class states { GAME_STATE, MENU_STATE };

/// A state of the app. While it is the current one, it gets the frame calls.
class KState : public engine::Component {
public:
    explicit KState(states state) : state(state) {}

    const states state;
    /// This state asks for a switch to another.
    engine::Event<states> onChangeState;

    virtual void KInitialize() {}
    virtual void KUpdate() {}
    virtual void KFixedUpdate() {}
    virtual void SwitchState(states next) { onChangeState.Raise(next); }
    virtual void LoadScene(std::string_view name);
    virtual void KOnEnable() {}
    virtual void KOnDisable() {}
};

/// The state in which nothing plays.
class MenuState : public KState {
public:
    MenuState() : KState(states::MENU_STATE) {}
};

/// Keeps one of the scene's states current.
class KStateManager : public engine::Component {
public:
    KStateManager(states startState, std::vector<KState*> sceneStates)
        : startState(startState), sceneStates(std::move(sceneStates)) {}

    void SwitchState(states next);

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    states startState;
    std::vector<KState*> sceneStates;
    KState* _currentState = nullptr;
};

}  // namespace shell
