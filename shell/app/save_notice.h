#pragma once

#include "engine/core/component.h"
#include "engine/store/settings_store.h"
#include "engine/ui/widgets.h"

namespace shell {

/// Tells the player of trouble with the save: a failing write for as long as it fails, and a damaged
/// file until they have read about it.
class SaveNotice : public engine::Component {
public:
    SaveNotice(const engine::SettingsStore& store, engine::ui::Button banner);

private:
    void Update() override;

    const engine::SettingsStore& _store;
    engine::ui::Button _banner;
    engine::ui::Text _message;
    bool _damageRead = false;
};

}  // namespace shell
