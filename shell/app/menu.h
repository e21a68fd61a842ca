#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"

namespace shell {

class StoryManager;

/// The side menu: its global volume switch and story chooser, and the key that resets the game.
class Menu : public engine::Component {
public:
    Menu(const engine::ui::Window& window, engine::Audio& audio) : _window(window), _audio(audio) {}

    // What the scene provides.
    std::string volumeOn;
    std::string volumeOff;
    engine::ui::Image volumeImage;
    engine::ui::Animator anim;
    engine::ui::Animator engAnim;  ///< Of the companion panel.
    engine::ui::Item choosePanel;
    engine::ui::Item resetConfirmation;  ///< Its confirming control calls `ReloadScene`.
    StoryManager* storyMan = nullptr;

    /// Opens the menu, or closes it.
    void ShowMenu() const;
    void ChangeVolumeState();
    void PickStory(int index) const;
    /// Wipes the game and goes back to the title.
    void ReloadScene();

private:
    void Update() override;
    void OnDestroy() override;
    engine::Routine wipeAndReload() const;

    const engine::ui::Window& _window;
    engine::Audio& _audio;
    bool muted = false;
};

/// Goes back to the title. The game is saved as it stands.
class MainMenuButton : public engine::Component {
public:
    void GoToMainMenu() const;
};

}  // namespace shell
