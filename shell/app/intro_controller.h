#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/item.h"

namespace shell {

class PrologueMessageController;
class StoryManager;

/// The illustrated frames that open a new game. A frame's children fade in one after another.
class IntroController : public engine::Component {
public:
    // What the scene provides.
    StoryManager* storyManager = nullptr;
    std::vector<engine::ui::Item> frames;
    PrologueMessageController* prologue = nullptr;
    float timeBetweenFrames = 0;
    float timeBetweenElements = 0;

    void StartIntro();
    void SkipIntro();
    /// Leaves the last frame, which waits for this.
    void ExitIntro();

private:
    engine::Routine playFrames();
    void leave(float pause);
    engine::Routine startPrologueAfter(float pause);

    engine::RoutineHandle _frames;
    bool _left = false;
};

}  // namespace shell
