/*
 * Fades in the log-on screen, fills its bar while status lines are typed, then hands over to the
 * story. Both ways in go through begin, which notes in isContinue how handOver is to end.
 */
#include "shell/app/logon_animation.h"

#include "engine/core/text.h"
#include "shell/app/canvas_fade.h"
#include "shell/driver/story_manager.h"

namespace shell {
namespace {

using engine::WaitSeconds;

constexpr float kFadeIn = 0.5F;
constexpr float kFadeOut = 0.7F;
constexpr int kBarSteps = 30;

}  // namespace

void LogonAnimation::StartAnimationNewGame() {
    begin(false);
}

engine::RoutineHandle LogonAnimation::StartAnimationContinue() {
    return begin(true);
}

engine::RoutineHandle LogonAnimation::begin(bool continuing) {
    canvasGroup.SetActive(true);
    isContinue = continuing;
    StartRoutine(FadeCanvas(*this, canvasGroup, 0, 1, kFadeIn));
    // The returned handle covers load alone, so it finishes when handOver has been started, not
    // when the screen has gone.
    return StartRoutine(load());
}

engine::Routine LogonAnimation::load() {
    StartRoutine(fillBar());
    for (const std::string& line : texts) {
        StartRoutine(type(line));
        // The lines share the total time equally: four lines in 8 seconds start 2 seconds apart.
        co_await WaitSeconds(totalAnimationTime / static_cast<float>(texts.size()));
    }
    End();
}

engine::Routine LogonAnimation::fillBar() {
    topWindow.SetInteractable(false);
    for (int step = 1; step < kBarSteps; ++step) {
        co_await WaitSeconds(totalAnimationTime / kBarSteps);
        loading.SetFill(static_cast<float>(step) / kBarSteps);
    }
    loading.SetFill(1);
    topWindow.SetInteractable(true);
}

engine::Routine LogonAnimation::type(std::string line) {
    // A line that comes while another is still being typed is dropped, not queued. The exchange
    // tests the flag and claims it in one step.
    if (std::exchange(readingLine, true)) {
        co_return;
    }
    std::string typed;
    for (const std::string_view letter : engine::Characters(line)) {
        output.SetText(typed.append(letter));
        co_await WaitSeconds(timePerCharacter);
    }
    readingLine = false;
}

void LogonAnimation::End() {
    StartRoutine(handOver());
}

engine::Routine LogonAnimation::handOver() {
    const engine::RoutineHandle fade = StartRoutine(FadeCanvas(*this, canvasGroup, 1, 0, kFadeOut));
    if (isContinue) {
        co_await storyManager->StartGameAfter(StoryManager::kPauseBeforeGame);
    } else {
        co_await engine::NextFrame();
        storyManager->IntroContinue();
    }
    // The game may start before the fade is over, so the canvas is switched off only once the fade
    // has stopped running.
    while (fade.IsRunning()) {
        co_await engine::NextFrame();
    }
    canvasGroup.SetActive(false);
}

}  // namespace shell
