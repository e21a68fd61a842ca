#pragma once

#include "shell/app/k_state.h"

namespace shell {

class GUIManager;
class StoryManager;

/// The playing state: joins the story driver to the chat view, and keeps the chat going.
class GameState : public KState {
public:
    GameState(StoryManager& storyManager, GUIManager& guiManager)
        : KState(states::GAME_STATE), storyManager(storyManager), guiManager(guiManager) {}

    void KInitialize() override;
    void KUpdate() override;
    void KOnEnable() override;
    void KOnDisable() override;

private:
    StoryManager& storyManager;
    GUIManager& guiManager;
};

}  // namespace shell
