#pragma once

#include "engine/core/world.h"
#include "game/game.h"

// Each scene shows a QML screen, makes the components that bring it to life, and hands them its items.
namespace game {

void BuildTerms(Game& game);
void BuildLogoSplash(Game& game);
void BuildOpeningSplash(Game& game);

/// The title, the intro and the chat, with their menus.
engine::Scene MainScene(Game& game);

}  // namespace game
