/*
 * Plays the intro frame by frame and hands over to the prologue. Skipping and exiting both end in
 * `leave`, which stops the frames, hides them and starts the prologue after a pause.
 */
#include "shell/app/intro_controller.h"

#include "shell/app/canvas_fade.h"
#include "shell/app/prologue_message_controller.h"
#include "shell/driver/story_manager.h"

namespace shell {
namespace {

using engine::WaitSeconds;
using engine::ui::CanvasGroup;
using engine::ui::Item;

constexpr const char* kIntroMusic = "MainTrack";
constexpr float kFade = 0.5F;
constexpr float kPauseAtStart = 0.5F;
constexpr float kPauseAfterExit = 1;

}  // namespace

void IntroController::StartIntro() {
    storyManager->StartRoutine(storyManager->PlayMusic(kIntroMusic));
    _frames = StartRoutine(playFrames());
}

void IntroController::SkipIntro() {
    storyManager->StartRoutine(storyManager->PlayMusic(kIntroMusic));
    leave(kPauseAtStart);
}

void IntroController::ExitIntro() {
    leave(kPauseAfterExit);
}

engine::Routine IntroController::playFrames() {
    co_await WaitSeconds(kPauseAtStart);
    for (const Item& frame : frames) {
        frame.SetActive(true);
        const std::vector<Item> elements = frame.Children();
        for (const Item& element : elements) {
            // The fade is not awaited, so the next element follows after `timeBetweenElements`,
            // even if this one is still fading in.
            StartRoutine(FadeCanvas(*this, element.As<CanvasGroup>(), 0, 1, kFade));
            co_await WaitSeconds(timeBetweenElements);
        }
        // The fade-out below takes up the rest of the interval: with `timeBetweenFrames` at 3,
        // this waits 2.5 seconds and the fade 0.5.
        co_await WaitSeconds(timeBetweenFrames - kFade);
        // The last frame stays on screen until `leave` hides it. The test compares addresses, so
        // the loop must go by reference.
        if (&frame == &frames.back()) {
            break;
        }
        for (const Item& element : elements) {
            StartRoutine(FadeCanvas(*this, element.As<CanvasGroup>(), 1, 0, kFade));
        }
        co_await WaitSeconds(kFade);
        frame.SetActive(false);
    }
}

void IntroController::leave(float pause) {
    // `exchange` returns the old flag, so only the first call gets through and the prologue is not
    // started twice.
    if (!std::exchange(_left, true)) {
        // The player may leave before the last frame has come.
        _frames.Stop();
        for (const Item& frame : frames) {
            frame.SetActive(false);
        }
        StartRoutine(startPrologueAfter(pause));
    }
}

engine::Routine IntroController::startPrologueAfter(float pause) {
    co_await WaitSeconds(pause);
    prologue->StartPage();
}

}  // namespace shell
