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
    DialogWindow dialogWindow = DialogWindow::STANDART;
};

/// The cast. The first of them speaks whatever names no speaker.
struct CharactersAsset {
    std::vector<Character> characters;
};

}  // namespace shell
