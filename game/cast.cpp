/*
 * Builds the table of speakers, giving each a name, a colour and a bubble. One bubble template is
 * loaded once and specialised through property overrides, while the player's comes from a file of
 * its own.
 */
#include "game/cast.h"

#include "shell/chat/gui_manager.h"

namespace game {

shell::CharactersAsset Cast(const engine::ui::Window& window) {
    using engine::Color;
    using shell::Character;

    const engine::ui::Template bubble = window.Load("Tolvane/Bubble.qml");
    const auto speaker = [&bubble](const std::string& name, std::uint32_t rgb,
                                   engine::ui::Template::Properties look = {}) {
        const Color color = Color::Rgb(rgb);
        // The look goes on after the name and accent so that it can replace them: the narrator's
        // carries a speaker entry of its own.
        return Character{name, color,
                         bubble.With({{"speaker", name}, {"accent", color}}).With(std::move(look))};
    };
    const auto hierarch = [&speaker](const std::string& name, std::uint32_t rgb) {
        Character character = speaker(name, rgb, {{"hierarch", true}});
        // Derived from the finished style, so the variant keeps the name, accent and hierarch flag
        // and changes only the alignment.
        character.characterDialogStyleVariant = character.characterDialogStyle.With({{"alignRight", true}});
        character.dialogWindow = shell::DialogWindow::POUPUP;
        return character;
    };
    // She keeps her name to herself until she can trust Sam.
    const auto withheld = [](Character character) {
        // Only the bubble's label differs; the character's own name stays as it was given.
        character.characterDialogStyleUnnamed = character.characterDialogStyle.With({{"speaker", "Unknown"}});
        return character;
    };
    const std::string player(shell::GUIManager::kPlayer);

    return {{
        speaker("Narrator", 0x86a3ae, {{"speaker", std::string()}}),
        withheld(speaker("Christina", 0xffb26b)),
        speaker("SID", 0x7fb2ff),
        speaker("System", 0x9fb4bd, {{"monospace", true}}),
        hierarch("HI-CLEM", 0xe3c277),
        hierarch("HI-FIELDS", 0xd9a85f),
        hierarch("HI-COUNCIL", 0xf2dfae),
        hierarch("HI-ESTHER", 0xc4b678),
        {player, Color::Rgb(0x4fd8e8), window.Load("Tolvane/PlayerBubble.qml")},
    }};
}

}  // namespace game
