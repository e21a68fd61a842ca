#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/store/settings_store.h"
#include "engine/ui/widgets.h"

namespace shell {

/// The terms that the player accepts on the first run. Later runs pass straight through.
class TermsPrivacy : public engine::Component {
public:
    TermsPrivacy(engine::SettingsStore& store, std::string site) : _store(store), _site(std::move(site)) {}

    // What the scene provides.
    engine::ui::Toggle accept;
    engine::ui::CanvasGroup continueButton;
    engine::ui::CanvasGroup termsPrivacy;

    void onAcceptValueChanged();
    void continuePress();
    void Terms() const;
    void Privacy() const;

private:
    void Start() override;
    engine::Routine acceptAndLeave();

    engine::SettingsStore& _store;
    std::string _site;
};

}  // namespace shell
