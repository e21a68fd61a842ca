// The drawer above the chat with its gauges, and the font-size field.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "shell/app/menu.h"
#include "shell/app/scene_names.h"
#include "shell/chat/gui_manager.h"
#include "shell/chat/vital.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {

// Acts on every gauge that bears the name; a name that matches none changes nothing.
void GUIManager::SetVital(std::string_view name, bool on) const {
    for (Vital* vital : Vitals) {
        if (vital->name() == name) {
            on ? vital->Activate() : vital->Deactivate();
        }
    }
}

void GUIManager::UpdateVital(std::string_view name) const {
    for (Vital* vital : Vitals) {
        if (vital->name() == name) {
            vital->UpdateValue();
        }
    }
}

void GUIManager::TopWindowButtonPress() const {
    engine::Log("TopWindow press");
    TopWindowAnimator.SetTrigger("Press");
    // The drawer's trigger fires on every press, but the menu is shown only if its own animator
    // has "On" set at that moment.
    if (_menu->anim.GetBool("On")) {
        engine::Log("Showing Menu!");
        _menu->ShowMenu();
    }
}

void GUIManager::ReloadScene() const {
    // Text that does not parse ends here, before anything is stored, so the saved size and the
    // running scene stay as they were.
    const auto size = engine::ParseInt(textSizeField.text());
    if (!size) {
        engine::LogWarning("The font size '" + textSizeField.text() + "' is not a whole number.");
        return;
    }
    engine::Log(std::to_string(*size));
    // Stored ahead of the load, so that the size is already in the preferences when the main scene
    // starts again.
    Prefs().direct().SetInt(keys::kFontSize, *size);
    world().LoadScene(kMainScene);
}

}  // namespace shell
