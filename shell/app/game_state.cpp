/*
 * Wires the story driver and the chat view together through their events, so that neither needs to
 * call the other directly, then passes the state's own calls on to them. In updating and enabling,
 * the story driver goes before the view.
 */
#include "shell/app/game_state.h"

#include <functional>

#include "shell/chat/gui_manager.h"
#include "shell/driver/story_manager.h"

namespace shell {

void GameState::KInitialize() {
    using std::bind_front;
    // These bindings hold plain pointers, so both managers must stay alive as long as either can
    // raise an event.
    storyManager.onClearDialogues.Subscribe(bind_front(&GUIManager::ClearDialogues, &guiManager));
    storyManager.onSetDialogues.Subscribe(bind_front(&GUIManager::SetDialogues, &guiManager));
    storyManager.onSetVital.Subscribe(bind_front(&GUIManager::SetVital, &guiManager));
    storyManager.onUpdateVital.Subscribe(bind_front(&GUIManager::UpdateVital, &guiManager));
    storyManager.onLoadDialogues.Subscribe(bind_front(&GUIManager::LoadDialogs, &guiManager));
    guiManager.onDoStoryLink.Subscribe(bind_front(&StoryManager::DoStoryLink, &storyManager));
    guiManager.onReadPseudoCode.Subscribe(bind_front(&StoryManager::ReadPseudo, &storyManager));
}

void GameState::KUpdate() {
    storyManager.KUpdate();
    guiManager.KUpdate();
}

void GameState::KOnEnable() {
    storyManager.KOnEnable();
    guiManager.KOnEnable();
}

void GameState::KOnDisable() {
    storyManager.KOnDisable();
}

}  // namespace shell
