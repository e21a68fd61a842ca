#pragma once

#include "engine/core/color.h"
#include "engine/ui/scroll_view.h"

namespace shell {

/// Moves a chat window one frame's way towards its newest line, and says whether there is further to go.
inline bool GlideDown(const engine::ui::ScrollView& view, float deltaTime) {
    // Aimed past the bottom, so that the glide arrives rather than creeps.
    constexpr float kAim = -0.2F;
    constexpr float kRate = 3;
    const float position = engine::Lerp(view.verticalPosition(), kAim, deltaTime * kRate);
    view.SetVerticalPosition(position);
    return position >= 0;
}

}  // namespace shell
