#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/ui/template.h"
#include "engine/ui/widgets.h"

namespace shell {

class AdjustHeight;

/// The reply carousel: several options shown one at a time, with arrows and a mark for each.
class MultiDialogButton : public engine::Component {
public:
    MultiDialogButton(const engine::ui::Item& carousel, engine::ui::Template markTemplate,
                      engine::AudioSource& step);

    engine::AudioSource& audioSource;

    /// `fit` makes room for the option whenever it is shown.
    void AddOption(const engine::ui::Button& option, AdjustHeight& fit);
    void Initialize();
    /// Steps one option back for a negative direction, and one on for any other.
    void NextButton(int direction);
    /// Freezes the carousel on the option shown.
    void DeactivateButtons();

    bool HasPrevious() const { return _currentSelected > 0; }
    bool HasNext() const { return _currentSelected + 1 < std::ssize(buttons); }

private:
    struct Option {
        engine::ui::Button button;
        engine::ui::Image mark;
        AdjustHeight* fit;
    };

    void Update() override;
    void selectButton();
    void fitOptions() const;

    engine::ui::Item _carousel;
    engine::ui::Button leftButton;
    engine::ui::Button rightButton;
    engine::ui::Item clicked;  ///< What the carousel shows once the player has chosen.
    engine::ui::Item optionsQuadParent;
    engine::ui::Template optionQuadTemplate;
    std::vector<Option> buttons;
    int _currentSelected = 0;
    bool _activated = false;
};

}  // namespace shell
