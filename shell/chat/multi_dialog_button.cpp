/*
 * Shows one reply option at a time and lets two arrows step through the rest. Options are added
 * first; Initialize then picks the first, and each later step goes through selectButton, which
 * switches buttons, marks and height fits together. Update works out the arrows' state from
 * _activated and _currentSelected.
 */
#include "shell/chat/multi_dialog_button.h"

#include "shell/chat/reply_controls.h"

namespace shell {
namespace {

using engine::ui::AspectRatioFitter;
using engine::ui::Button;

/// How much narrower than the carousel the waiting options are, until the carousel is fitted to one.
constexpr float kWaitingInset = 40;

}  // namespace

MultiDialogButton::MultiDialogButton(const engine::ui::Item& carousel, engine::ui::Template markTemplate,
                                     engine::AudioSource& step)
    : audioSource(step),
      _carousel(carousel),
      leftButton(carousel.Find<Button>("Left")),
      rightButton(carousel.Find<Button>("Right")),
      clicked(carousel.Child("Image")),
      optionsQuadParent(carousel.Find("Marks")),
      optionQuadTemplate(std::move(markTemplate)) {
    leftButton.OnClick([this] { NextButton(-1); });
    rightButton.OnClick([this] { NextButton(+1); });
}

void MultiDialogButton::AddOption(const Button& option, AdjustHeight& fit) {
    buttons.push_back(
        {option, optionQuadTemplate.Instantiate(optionsQuadParent).As<engine::ui::Image>(), &fit});
}

void MultiDialogButton::Initialize() {
    _activated = true;
    _currentSelected = 0;
    fitOptions();
    selectButton();
}

void MultiDialogButton::fitOptions() const {
    for (const Option& option : buttons) {
        // The address tells the first option from the rest. With a carousel 400 wide and 200 high
        // it gets the ratio 2, and the others get 360 / 200 = 1.8.
        const float inset = &option == &buttons.front() ? 0 : kWaitingInset;
        for (const AspectRatioFitter& fitter : AspectRatioFitter::AllIn(option.button)) {
            fitter.SetAspectRatio((_carousel.width() - inset) / _carousel.height());
        }
    }
}

// Needs at least one option, as buttons[_currentSelected] is read whatever the count.
void MultiDialogButton::selectButton() {
    for (const Option& option : buttons) {
        const bool shown = &option == &buttons[_currentSelected];
        option.button.SetActive(shown);
        option.mark.SetColor(shown ? engine::kWhite : engine::kGray);
        option.fit->SetEnabled(shown);
    }
    // Comes after the loop, when the chosen fit is enabled and can run the routine that Adjust
    // starts.
    buttons[_currentSelected].fit->Adjust();
    Update();
}

void MultiDialogButton::NextButton(int direction) {
    // Plays even at either end, where no step is taken.
    audioSource.Play();
    if (direction < 0 ? HasPrevious() : HasNext()) {
        _currentSelected += direction < 0 ? -1 : 1;
        selectButton();
    }
}

void MultiDialogButton::Update() {
    leftButton.SetInteractable(_activated && HasPrevious());
    rightButton.SetInteractable(_activated && HasNext());
}

void MultiDialogButton::DeactivateButtons() {
    for (const Option& option : buttons) {
        option.button.SetInteractable(false);
    }
    // Cleared before Update, which then turns both arrows off, as it does in later frames.
    _activated = false;
    Update();
    optionsQuadParent.SetActive(false);
    if (clicked) {
        leftButton.SetActive(false);
        rightButton.SetActive(false);
        clicked.SetActive(true);
    }
}

}  // namespace shell
