#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/template.h"

namespace shell {

/// The chat's two windows: the main one, and the popup in which the Hierarchs speak.
enum class DialogWindow { STANDART = 0, POUPUP = 1 };

/// Someone who speaks in the chat.
struct Character {
    std::string characterName{};
    engine::Color characterColor{};
    engine::ui::Template characterDialogStyle{};
    /// If there is one, every second bubble takes this look.
    engine::ui::Template characterDialogStyleVariant{};
    /// If there is one, the look of this speaker's bubbles until the first chapter gives their name,
    /// which it does with the first line of theirs that says it. Later chapters know it.
    engine::ui::Template characterDialogStyleUnnamed{};
    DialogWindow dialogWindow = DialogWindow::STANDART;
};

/// The cast. The first of them speaks whatever names no speaker.
struct CharactersAsset {
    std::vector<Character> characters;
};

}  // namespace shell
