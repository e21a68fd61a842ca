/*
 * Drives the small effects around a reply button: its arrows or frame, its glow, the height and
 * scroll position of its carousel, and a light that follows whether it can be pressed.
 * ButtonGlowController has to be initialized before its glow is stopped, because Initialize looks
 * up the items that StopGlow changes. AdjustHeight and PulseLight spread their work over frames
 * with routines.
 */
#include "shell/chat/reply_controls.h"

#include "engine/core/log.h"
#include "shell/chat/scroll_glide.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

using engine::ui::Item;

constexpr std::array kArrows{"Left", "Right"};

Item Either(const Item& preferred, const Item& fallback) {
    return preferred ? preferred : fallback;
}

}  // namespace

void SimpleDialogArrowToggler::OnEnable() {
    const bool inPopup = Prefs().GetInt(keys::kCurrentContainer) != 0;
    showArrows(inPopup);
    _button.Child("Image").SetActive(!inPopup);
}

void SimpleDialogArrowToggler::showArrows(bool shown) const {
    for (const char* arrow : kArrows) {
        _button.Child(arrow).SetActive(shown);
    }
}

void SimpleDialogArrowToggler::DestroyArrows() const {
    engine::Log("Destorying arrows");
    for (const char* arrow : kArrows) {
        _button.Child(arrow).Destroy();
    }
}

void ButtonGlowController::Initialize(bool isHierarch) {
    const Item parent = _button.Parent();
    mainGlow = _button.Find<engine::ui::Image>("Glow");
    buttonFrame = Either(_button.Child("Image"), parent.Child("Image"));
    buttonFrame.SetActive(false);
    if (isHierarch) {
        for (const char* arrow : kArrows) {
            // An arrow beside the button is preferred to one inside it; the frame is looked up the
            // other way round.
            hierarchGlows.push_back(Either(parent.Child(arrow), _button.Child(arrow)));
        }
    }
}

void ButtonGlowController::StopGlow() const {
    mainGlow.SetColor(engine::kClear);
    for (const Item& arrow : hierarchGlows) {
        if (const std::vector<Item> parts = arrow.Children(); !parts.empty()) {
            parts.front().SetActive(false);
        }
    }
    buttonFrame.SetActive(true);
}

// defaultHeight is read from _carousel, which therefore has to stay declared before it.
AdjustHeight::AdjustHeight(const Item& option, engine::ui::ScrollView view)
    : _carousel(option.Parent()),
      scrollRect(std::move(view)),
      defaultHeight(_carousel.GetFloat("defaultHeight")) {}

void AdjustHeight::Adjust() {
    // Counted from defaultHeight each time, so repeated fits don't add up: 100 + 50 is 150 again
    // on a second call. The ratios below read this height back.
    _carousel.SetHeight(defaultHeight + deltaHeight);
    const auto aspectRatios = engine::ui::AspectRatioFitter::AllIn(_carousel);
    for (const auto& fitter : aspectRatios) {
        fitter.SetAspectRatio(_carousel.width() / _carousel.height());
    }
    StartRoutine(scrollIntoView());
}

engine::Routine AdjustHeight::Delay(float seconds) {
    co_await engine::WaitSeconds(seconds);
    Adjust();
}

// GlideDown aims at -0.2 and reports the end once the position drops below 0. From 0.01, a frame
// of 0.02 s leads to 0.01 - 0.21 * 0.06 = -0.0026, and the loop stops.
engine::Routine AdjustHeight::scrollIntoView() {
    do {
        co_await engine::NextFrame();
    } while (GlideDown(scrollRect, deltaTime()));
    adjusted = true;
}

void AdjustHeight::OnDisable() {
    StopAllRoutines();
    adjusted = false;
}

PulseLight::PulseLight(const engine::ui::Button& button)
    : image(button.Find<engine::ui::Image>("Light")),
      parentButton(button),
      duration(image.GetFloat("duration")) {}

void PulseLight::toggleLight(bool on) {
    // The exchange stores the new state and hands back the old, so Update can call this every
    // frame and a fade starts only on a change.
    if (std::exchange(_turnOn, on) != on) {
        StartRoutine(on ? fade(0, 1) : fade(1, 0));
    }
}

void PulseLight::BackToDefault() {
    toggleLight(false);
    alpha = 0;
}

void PulseLight::Update() {
    image.SetColor(image.color().WithAlpha(alpha));
    toggleLight(parentButton.IsInteractable());
}

engine::Routine PulseLight::fade(float from, float to) {
    if (alpha == to) {
        co_return;
    }
    for (const float start = time(); time() <= start + duration;) {
        alpha = engine::Lerp(from, to, (time() - start) / duration);
        co_await engine::EndOfFrame();
    }
    // The last pass can fall short of the full duration, so the end value is set outright.
    alpha = to;
}

}  // namespace shell
