/*
 * Waits through a scene load, then presses Continue on the StoryManager it finds and destroys its
 * own object half a second later.
 */
#include "shell/driver/game_over_agent.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "shell/driver/story_manager.h"

namespace shell {
namespace {

constexpr float kTimeToLive = 0.5F;

}  // namespace

void GameOverAgent::Awake() {
    _sceneLoaded = world().sceneLoaded.Listen([this](const std::string&) {
        _sceneLoaded = {};
        RemoteContinue();
    });
}

void GameOverAgent::OnEnable() {
    // The object has to survive the load, or the listener set up in Awake would go with it.
    gameObject().KeepAcrossScenes();
}

void GameOverAgent::RemoteContinue() {
    // The loaded scene must hold a StoryManager, as the result is dereferenced at once.
    StoryManager& manager = *world().FindComponent<StoryManager>();
    manager.skipOnEnable = true;
    manager.ContinuePress();
    manager.TopWindowAnimator.SetEnabled(true);
    StartRoutine(leave());
}

engine::Routine GameOverAgent::leave() {
    co_await engine::WaitSeconds(kTimeToLive);
    try {
        gameObject().Destroy();
    } catch (const std::exception& error) {
        engine::LogError(std::string("Game Over Agent catched a exception: ") + error.what());
    }
}

}  // namespace shell
