#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/widgets.h"

namespace shell {

class StoryManager;

/// The log-on screen before every game: a bar fills while Sam's device types out its status.
class LogonAnimation : public engine::Component {
public:
    // What the scene provides.
    StoryManager* storyManager = nullptr;
    engine::ui::CanvasGroup canvasGroup;
    std::vector<std::string> texts;
    float totalAnimationTime = 0;
    float timePerCharacter = 0;
    engine::ui::Image loading;
    engine::ui::Text output;
    engine::ui::Button topWindow;

    void StartAnimationNewGame();
    engine::RoutineHandle StartAnimationContinue();
    void End();

private:
    engine::RoutineHandle begin(bool continuing);
    engine::Routine load();
    engine::Routine fillBar();
    engine::Routine type(std::string line);
    engine::Routine handOver();

    bool isContinue = false;
    bool readingLine = false;
};

}  // namespace shell
