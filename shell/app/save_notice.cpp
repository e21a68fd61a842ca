/*
 * Chooses on each update what the save banner says, with a failing write taking precedence over a
 * damaged save.
 */
#include "shell/app/save_notice.h"

namespace shell {

SaveNotice::SaveNotice(const engine::SettingsStore& store, engine::ui::Button banner)
    : _store(store), _banner(std::move(banner)), _message(_banner.Find<engine::ui::Text>("Message")) {
    _banner.OnClick([this] { _damageRead = true; });
}

void SaveNotice::Update() {
    const auto& failure = _store.WriteFailure();
    const auto& damaged = _store.DamagedSave();
    const bool tellsOfDamage = damaged && !_damageRead;
    if (failure) {
        _message.SetText("Your progress is not being saved.\n" + *failure);
    } else if (tellsOfDamage) {
        _message.SetText(
            "Your saved game was damaged, so the game begins anew. The old file has been kept as " +
            damaged->string());
    }
    _banner.SetActive(failure || tellsOfDamage);
    // During a write failure the banner takes no clicks, so a click cannot mark the damage as read
    // while its message is hidden behind the other one.
    _banner.SetInteractable(!failure);
}

}  // namespace shell
