#pragma once

#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/notify/notifications.h"
#include "engine/store/settings_store.h"
#include "engine/ui/window.h"
#include "game/settings.h"

namespace game {

inline constexpr std::string_view kTitle = "Tolvane";

/// One run of the game: the device's services, the window, and the scenes that play in it.
class Game {
public:
    /// Throws `engine::AlreadyRunning`, having touched nothing.
    Game(Settings settings, const engine::Clock& clock);
    ~Game() { world.Clear(); }

    /// Puts a QML screen on the canvas for as long as `owner` lives.
    engine::ui::Item Show(engine::GameObject& owner, const engine::ui::Template& screen) const;
    engine::AudioClip Clip(std::string_view name) const;

    const Settings settings;
    engine::SettingsStore store;
    engine::Notifications notifications;
    engine::Audio audio;
    engine::World world;
    engine::ui::Window window;
};

/// Tells the player of a second copy, in a window that closes by itself, that the game is already running.
void ShowAlreadyRunning(const engine::Clock& clock);

}  // namespace game
