/*
 * Shows the terms until they have been accepted, then loads the opening scene. A stored acceptance
 * skips the screen. Otherwise the toggle fades the continue button in or out, and pressing that
 * button starts acceptAndLeave.
 */
#include "shell/app/terms_privacy.h"

#include "engine/core/world.h"
#include "engine/web/browser.h"
#include "shell/app/canvas_fade.h"
#include "shell/app/scene_names.h"
#include "shell/persistence/keys.h"

namespace shell {
namespace {

constexpr float kFade = 0.5F;
constexpr float kPauseBeforeLeaving = 0.6F;

}  // namespace

void TermsPrivacy::Start() {
    if (_store.GetInt(keys::kPrivacy) != 0) {
        world().LoadSceneAsync(kOpeningScene);
        return;
    }
    termsPrivacy.SetActive(true);
    StartRoutine(FadeCanvas(*this, termsPrivacy, 0, 1, kFade));
}

void TermsPrivacy::onAcceptValueChanged() {
    const float target = accept.IsOn() ? 1 : 0;
    // Turning the toggle on gives a target of 1 and a fade from 0 to 1; turning it off gives the
    // reverse.
    StartRoutine(FadeCanvas(*this, continueButton, 1 - target, target, kFade));
}

void TermsPrivacy::continuePress() {
    // The toggle is locked by the first press, which is how a second one is told from it.
    if (accept.IsOn() && accept.IsInteractable()) {
        accept.SetInteractable(false);
        StartRoutine(acceptAndLeave());
    }
}

engine::Routine TermsPrivacy::acceptAndLeave() {
    StartRoutine(FadeCanvas(*this, continueButton, 1, 0, kFade));
    StartRoutine(FadeCanvas(*this, termsPrivacy, 1, 0, kFade));
    // The pause is 0.1 seconds longer than the fades, so they can finish before the scene changes.
    // Acceptance is stored after it.
    co_await engine::WaitSeconds(kPauseBeforeLeaving);
    _store.SetInt(keys::kPrivacy, 1);
    world().LoadSceneAsync(kOpeningScene);
}

void TermsPrivacy::Terms() const {
    engine::OpenUrl(_site + "/terms-of-service");
}

void TermsPrivacy::Privacy() const {
    engine::OpenUrl(_site + "/privacy-policy");
}

}  // namespace shell
