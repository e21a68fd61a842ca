/*
 * Fades a text in by rebuilding its markup each frame with an opacity for each letter. When the
 * last text under its parent is done, it tells the prologue to turn the page.
 */
#include "shell/app/text_fade.h"

#include <algorithm>

#include "engine/core/text.h"
#include "shell/app/prologue_message_controller.h"

namespace shell {
namespace {

constexpr std::string_view NIBBLE_TO_HEX = "0123456789ABCDEF";

std::string Hex(float channel) {
    const auto byte = static_cast<std::size_t>(std::clamp(channel, 0.0F, 1.0F) * 255);
    return {NIBBLE_TO_HEX[byte >> 4U], NIBBLE_TO_HEX[byte & 0xfU]};
}

}  // namespace

void TextFade::FadeTo(std::string words) {
    StopFade();
    _fade = StartRoutine(fade(std::move(words)));
}

engine::Routine TextFade::fade(std::string words) {
    const engine::Color color = text.color();
    const std::string opening = "<color=#" + Hex(color.r) + Hex(color.g) + Hex(color.b);
    const std::vector<std::string_view> letters = engine::Characters(words);

    // After the inner loop, opacity is that of the last letter, so the fade ends when that one is
    // opaque. Empty words skip the loop but can still turn the page.
    for (float progress = 0, opacity = 0; !letters.empty() && opacity < 1; progress += deltaTime()) {
        std::string markup;
        for (float position = 0; const std::string_view letter : letters) {
            // With the default values, the letter at position 4 has (8 - 4) / 16 = 0.25 after one
            // second. Letters not yet begun come out negative, which Hex clamps to 0.
            opacity = (progress * travelSpeed - position++) / (travelSpeed * fadeDuration);
            markup.append(opening).append(Hex(opacity)).append(">").append(letter).append("</color>");
        }
        text.SetMarkup(markup);
        co_await engine::NextFrame();
    }
    text.SetText(words);
    text.SetColor(engine::kWhite);
    if (text.Parent().Children().back().native() == text.native()) {
        prologueMessage.EndOrNextPage();
    }
}

}  // namespace shell
