#pragma once

#include "engine/core/component.h"
#include "engine/ui/widgets.h"

namespace shell {

/// Takes a group evenly from one opacity to another, by the time of the component that runs the fade.
engine::Routine FadeCanvas(const engine::Component& runner, engine::ui::CanvasGroup group, float from,
                           float to, float seconds);

}  // namespace shell
