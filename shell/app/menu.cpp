/*
 * Handles the side menu, the volume switch, the story choice and the reset of the game. The reset
 * key merely opens a confirmation; ReloadScene then starts a routine that wipes the game and loads
 * the main scene.
 */
#include "shell/app/menu.h"

#include "engine/core/world.h"
#include "shell/app/scene_names.h"
#include "shell/driver/story_manager.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

constexpr char kResetKey = 'O';

}  // namespace

void Menu::ShowMenu() const {
    anim.SetBool("On", !anim.GetBool("On"));
    engAnim.SetBool("On", !engAnim.GetBool("On"));
}

void Menu::ChangeVolumeState() {
    muted = !muted;
    volumeImage.SetSprite(muted ? volumeOff : volumeOn);
    _audio.SetVolume(muted ? 0 : 1);
}

void Menu::PickStory(int index) const {
    choosePanel.SetActive(false);
    storyMan->PickStory(index);
}

void Menu::Update() {
    if (_window.WasKeyPressed(kResetKey)) {
        resetConfirmation.SetActive(true);
    }
}

void Menu::ReloadScene() {
    StartRoutine(wipeAndReload());
}

engine::Routine Menu::wipeAndReload() const {
    // Last in the frame, so that the chat cannot write into the wiped store before the scene ends.
    co_await engine::EndOfFrame();
    Prefs().DeleteGame();
    world().LoadScene(kMainScene);
}

void Menu::OnDestroy() {
    // The volume belongs to the audio object, which this menu does not own. Left at 0, it would
    // disagree with the next Menu, whose muted flag starts out false.
    _audio.SetVolume(1);
}

void MainMenuButton::GoToMainMenu() const {
    world().LoadScene(kMainScene);
}

}  // namespace shell
