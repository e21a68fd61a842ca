#pragma once

#include "engine/core/component.h"
#include "engine/ui/window.h"

namespace shell {

/// Keeps the screen awake, since much of the game is watching and waiting.
class ScreenPrevent : public engine::Component {
public:
    explicit ScreenPrevent(engine::ui::Window& window) : _window(window) {}

private:
    void Start() override { _window.KeepScreenAwake(true); }

    engine::ui::Window& _window;
};

}  // namespace shell
