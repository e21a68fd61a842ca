#pragma once

#include "engine/ui/window.h"
#include "shell/driver/character.h"

namespace game {

/// Everyone who speaks in the chat, each with their colour and their bubble.
shell::CharactersAsset Cast(const engine::ui::Window& window);

}  // namespace game
