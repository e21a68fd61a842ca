/*
 * Plays the splash while the main scene loads with its activation held back. Start runs fadeIn,
 * which brightens the background, shows the logo and calls LoadGame; fadeOut then covers the
 * splash and releases the scene.
 */
#include "shell/app/scene_loader.h"

#include "engine/core/log.h"
#include "shell/app/scene_names.h"

namespace shell {
namespace {

using engine::WaitSeconds;

// With the three ramps of one second each, these pauses make the splash last about 4.9 seconds if
// nobody taps.
constexpr float kPauseBeforeLogo = 0.6F;
constexpr float kPauseOnLogo = 0.8F;
constexpr float kPauseWhenCovered = 0.5F;

}  // namespace

void SceneLoader::Start() {
    async = world().LoadSceneAsync(kMainScene);
    async->allowSceneActivation = false;
    StartRoutine(fadeIn());
}

void SceneLoader::Update() {
    if (cam.WasPointerPressed()) {
        // The routines are stopped so that the splash does not go on drawing or start its next
        // step after the tap.
        StopAllRoutines();
        async->allowSceneActivation = true;
    }
}

void SceneLoader::LoadGame() {
    StartRoutine(fadeOut());
}

engine::Routine SceneLoader::fadeIn() {
    engine::Log("0");
    co_await ramp(&SceneLoader::lightBackground);
    co_await WaitSeconds(kPauseBeforeLogo);
    co_await ramp(&SceneLoader::showLogo);
    LoadGame();
}

engine::Routine SceneLoader::fadeOut() {
    engine::Log("1");
    co_await WaitSeconds(kPauseOnLogo);
    co_await ramp(&SceneLoader::cover);
    co_await WaitSeconds(kPauseWhenCovered);
    async->allowSceneActivation = true;
}

/// Takes something from 0 to 1 in a second.
engine::Routine SceneLoader::ramp(void (SceneLoader::*apply)(float) const) {
    // The last pass may stop at, say, 0.98, so the call after the loop sets the full value.
    for (const float start = time(); time() - start < 1;) {
        (this->*apply)(time() - start);
        co_await engine::EndOfFrame();
    }
    (this->*apply)(1);
}

void SceneLoader::lightBackground(float level) const {
    cam.SetBackgroundColor(engine::Lerp(engine::kClear, engine::kWhite, level));
}

void SceneLoader::showLogo(float opacity) const {
    logo.SetColor(engine::kWhite.WithAlpha(opacity));
}

void SceneLoader::cover(float opacity) const {
    img.SetColor(img.color().WithAlpha(opacity));
}

}  // namespace shell
