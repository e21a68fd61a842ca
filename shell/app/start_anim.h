#pragma once

#include "engine/core/component.h"
#include "shell/driver/story_manager.h"

namespace shell {

/// Hears the end event of the opening animation.
class StartAnim : public engine::Component {
public:
    explicit StartAnim(StoryManager& manager) : manager(manager) {}

    void Finished() const { manager.FinishedIntroAnimation(); }

private:
    StoryManager& manager;
};

}  // namespace shell
