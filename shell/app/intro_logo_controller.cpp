/*
 * Loads the next scene in the background, but holds back its activation while a logo grows and
 * then fades. LateUpdate drives the stages with one shared timer. A tap jumps to the last stage,
 * which disables this component and releases the scene.
 */
#include "shell/app/intro_logo_controller.h"

namespace shell {

void IntroLogoController::Start() {
    async = world().LoadSceneAsync(sceneIndexToLoad);
    async->allowSceneActivation = false;
}

void IntroLogoController::Update() {
    if (_window.WasPointerPressed()) {
        introAnimationState = Stage::Done;
    }
}

void IntroLogoController::LateUpdate() {
    curTime += deltaTime();
    switch (introAnimationState) {
        case Stage::Growing:
            imageToScale.SetScale(engine::Lerp(1, sizeToScaleTo, curTime / timeToGrowLogo));
            advanceAfter(timeToGrowLogo, Stage::Fading);
            break;
        case Stage::Fading:
            logoImage.SetColor(engine::kWhite.WithAlpha(engine::Lerp(1, 0, curTime / timeToFadeOut)));
            advanceAfter(timeToFadeOut, Stage::Done);
            break;
        case Stage::Done:
            SetEnabled(false);
            async->allowSceneActivation = true;
            break;
    }
}

void IntroLogoController::advanceAfter(float seconds, Stage next) {
    if (curTime >= seconds) {
        // The timer starts over for the next stage: with the default times the fade runs from
        // about 4.3 to 5.1 seconds.
        curTime = 0;
        introAnimationState = next;
    }
}

}  // namespace shell
