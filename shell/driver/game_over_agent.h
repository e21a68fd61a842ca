#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace shell {

/// Rides out the scene reload that follows a game over, and presses Continue on the other side.
class GameOverAgent : public engine::Component {
public:
    void RemoteContinue();

private:
    void Awake() override;
    void OnEnable() override;
    engine::Routine leave();

    engine::Subscription _sceneLoaded;
};

}  // namespace shell
