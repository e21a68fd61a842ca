#pragma once

#include "engine/core/component.h"
#include "engine/ui/widgets.h"

namespace shell {

/// A question whose two answers are shown one at a time, with an arrow to each.
class ConfirmationMenu : public engine::Component {
public:
    // What the scene provides.
    engine::ui::Button yes;
    engine::ui::Button no;
    engine::ui::Button right;
    engine::ui::Button left;

    void Right() const { offer(false); }
    void Left() const { offer(true); }

private:
    void Start() override { Left(); }

    void offer(bool first) const {
        yes.SetActive(first);
        no.SetActive(!first);
        right.SetInteractable(first);
        left.SetInteractable(!first);
    }
};

}  // namespace shell
