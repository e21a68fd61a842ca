#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/widgets.h"

namespace shell {

class PrologueMessageController;

/// Makes a text appear letter by letter. The last text of a prologue page ends the page.
class TextFade : public engine::Component {
public:
    TextFade(engine::ui::Text text, PrologueMessageController& prologueMessage)
        : text(std::move(text)), prologueMessage(prologueMessage) {}

    float fadeDuration = 2;  ///< Seconds that each letter takes.
    float travelSpeed = 8;   ///< Letters begun per second.
    const engine::ui::Text text;

    void FadeTo(std::string words);
    void StopFade() { _fade.Stop(); }

private:
    engine::Routine fade(std::string words);

    PrologueMessageController& prologueMessage;
    engine::RoutineHandle _fade;
};

}  // namespace shell
