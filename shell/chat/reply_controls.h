#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

// The small pieces of behaviour that a reply button carries.
namespace shell {

/// Gives a single reply button arrows in the popup window, and a frame in the main one.
class SimpleDialogArrowToggler : public engine::Component {
public:
    explicit SimpleDialogArrowToggler(engine::ui::Item button) : _button(std::move(button)) {}

    void DeactivateArrows() const { showArrows(false); }
    void DestroyArrows() const;

private:
    void OnEnable() override;
    void showArrows(bool shown) const;

    engine::ui::Item _button;
};

/// Makes a waiting reply glow, and a chosen one settle into its frame.
class ButtonGlowController {
public:
    explicit ButtonGlowController(engine::ui::Item button) : _button(std::move(button)) {}

    void Initialize(bool isHierarch);
    void StopGlow() const;

private:
    engine::ui::Item _button;
    engine::ui::Item buttonFrame;
    engine::ui::Image mainGlow;
    std::vector<engine::ui::Item> hierarchGlows;
};

/// Fits a carousel's height to one of its options, and keeps the carousel in view.
class AdjustHeight : public engine::Component {
public:
    AdjustHeight(const engine::ui::Item& option, engine::ui::ScrollView view);

    /// What this option needs beyond the carousel's own height.
    float deltaHeight = 0;
    /// The last fit has finished.
    bool adjusted = false;

    void Adjust();
    engine::Routine Delay(float seconds);

private:
    void OnDisable() override;
    engine::Routine scrollIntoView();

    engine::ui::Item _carousel;
    engine::ui::ScrollView scrollRect;
    float defaultHeight;
};

/// A light that fades in while its button can be pressed, and out once it cannot.
class PulseLight : public engine::Component {
public:
    explicit PulseLight(const engine::ui::Button& button);

    bool toggleLight() const { return _turnOn; }
    void toggleLight(bool on);
    void BackToDefault();

private:
    void Update() override;
    engine::Routine fade(float from, float to);

    engine::ui::Image image;
    engine::ui::Button parentButton;
    float alpha = 0;
    float duration;
    bool _turnOn = false;
};

}  // namespace shell
