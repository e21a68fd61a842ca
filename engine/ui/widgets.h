#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/item.h"

// Typed handles on the items of the QML module `Engine` (see qml/).
namespace engine::ui {

/// A `Label`.
class Text : public Item {
public:
    std::string text() const { return GetText("text"); }
    Color color() const { return GetColor("color"); }

    /// Shows `text` as it stands, whatever it holds.
    void SetText(std::string_view text) const;
    /// Shows a text in which "<color=#RRGGBBAA>" and "</color>" colour what lies between them.
    void SetMarkup(std::string_view markup) const;
    void SetColor(Color color) const { Item::SetColor("color", color); }
    void SetFontSize(int size) const { SetFloat("fontSize", static_cast<float>(size)); }
};

/// Any item with a `color`; one that can show several pictures has a `sprite`, and a bar has a `fill`.
class Image : public Item {
public:
    Color color() const { return GetColor("color"); }

    void SetColor(Color color) const { Item::SetColor("color", color); }
    void SetSprite(std::string_view sprite) const { SetText("sprite", sprite); }
    void SetFill(float fraction) const { SetFloat("fill", fraction); }
};

class Button : public Item {
public:
    bool IsInteractable() const { return GetBool("interactable"); }
    void SetInteractable(bool interactable) const { SetBool("interactable", interactable); }

    void OnClick(std::function<void()> answer) const { On("clicked", std::move(answer)); }
    void ClearOnClick() const { Off("clicked"); }
};

class Toggle : public Button {
public:
    bool IsOn() const { return GetBool("on"); }
    /// Does not count as a change by the player.
    void SetOn(bool on) const { SetBool("on", on); }

    void OnValueChanged(std::function<void()> answer) const { On("toggled", std::move(answer)); }
};

class Slider : public Item {
public:
    float minValue() const { return GetFloat("minValue"); }
    float maxValue() const { return GetFloat("maxValue"); }
    float value() const { return GetFloat("value"); }
    /// Takes the nearest value within the range.
    void SetValue(float value) const { SetFloat("value", std::clamp(value, minValue(), maxValue())); }
};

class InputField : public Item {
public:
    std::string text() const { return GetText("text"); }
    void SetText(std::string_view text) const { Item::SetText("text", text); }
};

/// Any item, as the opacity that all below it share.
class CanvasGroup : public Item {
public:
    void SetAlpha(float alpha) const { SetFloat("opacity", alpha); }
};

class AspectRatioFitter : public Item {
public:
    void SetAspectRatio(float ratio) const { SetFloat("aspectRatio", ratio); }

    /// Every fitter at or below `root`, shown or not.
    static std::vector<AspectRatioFitter> AllIn(const Item& root);
};

/// Its booleans are properties and its triggers are signals, each named as in C++ but for a small
/// first letter, which QML insists on.
class Animator : public Item {
public:
    /// A disabled animator ignores triggers, and changes state without moving through the transition.
    void SetEnabled(bool enabled) const { Item::SetBool("enabled", enabled); }
    void Play(std::string_view state) const { SetText("state", state); }
    void SetTrigger(std::string_view trigger) const;
    bool GetBool(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) const;

    /// The animation has reached its end event.
    void OnFinished(std::function<void()> answer) const { On("finished", std::move(answer)); }
};

}  // namespace engine::ui
