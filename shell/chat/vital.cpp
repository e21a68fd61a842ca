/*
 * Keeps a gauge in step with a stored story parameter and animates it. Activate and Deactivate
 * flip the switch and save it, UpdateValue copies the parameter into _currentValue, and Update
 * draws from that copy, apart from the footstep count, which is read from the save. A changed
 * parameter therefore shows only after UpdateValue has run. The pulsing vitals move their phase
 * with swing, which also reports when a beat is complete.
 */
#include "shell/chat/vital.h"

#include <algorithm>

#include "engine/core/random.h"
#include "shell/persistence/game_over_stats_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

using engine::kClear;
using engine::kWhite;
using engine::Lerp;

constexpr int kLeastOptimism = 5;
constexpr int kLeastTerabytes = 1;
constexpr int kMostTerabytes = 10;
constexpr float kSuspicionDepth = 0.5F;

// Phase per second, for each point of the parameter.
constexpr float kPulseSpeed = 0.5F;
constexpr float kStepSpeed = 1.4F;

// The share of the remaining way that is gone per second.
constexpr float kTubeRate = 2;
constexpr float kMoodRate = 3;
constexpr float kMoodTubeRate = 5;
constexpr float kSliderRate = 1 / 1.5F;

int BeatsPerMinute(int excitement) {
    engine::Random& random = engine::Random::Shared();
    switch (excitement) {
        case 1:
            return random.Range(70, 85);
        case 2:
            return random.Range(85, 130);
        case 3:
            return random.Range(143, 150);
        default:
            return random.Range(0, 70);
    }
}

// A factor of 1 lands on the target at once; a smaller one covers that share of the way left, so
// repeated calls slow down as they near it.
void Blend(const auto& element, engine::Color target, float factor) {
    element.SetColor(Lerp(element.color(), target, factor));
}

}  // namespace

// The enum value is the index, so Vitals and GameOverStatsManager::vitals must keep the same
// order. The name is also the save key.
std::string_view Vital::name() const {
    return GameOverStatsManager::vitals[static_cast<std::size_t>(vital)];
}

void Vital::Activate() {
    // Set first: saveSwitch writes this flag, and UpdateValue returns at once while it is false.
    activated = true;
    vitalImage.SetSprite(vitalSprite);
    vitalText.SetColor(vitalColor);
    saveSwitch();
    UpdateValue();
}

void Vital::Deactivate() {
    DeactivateStart();
    saveSwitch();
}

void Vital::DeactivateStart() {
    activated = false;
    vitalImage.SetSprite(lockedSprite);
    miniVitalImage.SetColor(kClear);
    vitalText.SetColor(engine::kGray);
    vitalText.SetText("--------");
}

void Vital::saveSwitch() const {
    Prefs().SetInt(std::string(name()).append(keys::kActivatedSuffix), activated ? 1 : 0);
}

void Vital::UpdateValue() {
    if (!activated || !Prefs().HasKey(name())) {
        return;
    }
    _currentValue = Prefs().GetInt(name());
    if (vital == Vitals::Mindset) {
        vitalText.SetText(isOptimistic() ? "Optimistic" : "Cynical");
    } else if (vital == Vitals::Suspicion) {
        _currentValue = std::clamp(_currentValue, static_cast<int>(slider.minValue()),
                                   static_cast<int>(slider.maxValue()));
        // This second clamp touches only the text: with a slider that starts at 0, a stored 0
        // leaves the slider at 0 but reads "1TB".
        vitalText.SetText(std::to_string(std::clamp(_currentValue, kLeastTerabytes, kMostTerabytes)) + "TB");
    }
}

void Vital::Start() {
    blendTubes(kClear, 1);
}

void Vital::Update() {
    const float sliderTarget = activated ? static_cast<float>(_currentValue) : slider.minValue();
    slider.SetValue(Lerp(slider.value(), sliderTarget, deltaTime() * kSliderRate));
    if (!activated) {
        vitalImage.SetColor(kWhite);
        blendTubes(kClear, deltaTime() * kTubeRate);
        return;
    }
    switch (vital) {
        case Vitals::Heart:
            animateHeart();
            break;
        case Vitals::Suspicion:
            animateSuspicion();
            break;
        case Vitals::Mindset:
            return animateMindset();  // Its tubes take its own colour.
        case Vitals::Steps:
            animateSteps();
            break;
    }
    blendTubes(kWhite, deltaTime() * kTubeRate);
}

void Vital::animateHeart() {
    // The added 1 keeps a heart at 0 beating. A beat runs to 1 and back, so it takes 2 / 0.5 = 4 s
    // at value 0 and 2 / 2 = 1 s at value 3, and its end draws a new reading.
    if (swing((static_cast<float>(_currentValue) + 1) * kPulseSpeed, 1)) {
        vitalText.SetText(std::to_string(BeatsPerMinute(_currentValue)) + "BPM");
    }
    tintIcons(Lerp(kWhite, kClear, _counter));
}

void Vital::animateSuspicion() {
    // With a top of 0.5 the icons fade no further than halfway, and at value 0 the phase stands
    // still.
    swing(static_cast<float>(_currentValue) * kPulseSpeed, kSuspicionDepth);
    tintIcons(Lerp(kWhite, kClear, _counter));
}

void Vital::animateMindset() const {
    const engine::Color mood = auxColors[isOptimistic() ? 0 : 1];
    Blend(vitalText, mood, deltaTime() * kMoodRate);
    Blend(vitalImage, mood, deltaTime() * kMoodRate);
    Blend(miniVitalImage, mood, deltaTime() * kMoodRate);
    blendTubes(mood, deltaTime() * kMoodTubeRate);
}

void Vital::animateSteps() {
    const bool walking = _currentValue > 0;
    // A return to 0 saves one more footstep; value 2 gives 2.8 of phase a second, so a step about
    // every 0.71 s. At 0, swing isn't called and the phase stays put.
    if (walking && swing(static_cast<float>(_currentValue) * kStepSpeed, 1)) {
        Prefs().ParameterSet(keys::kFootsteps, '+', "1");
    }
    tintIcons(walking ? Lerp(vitalColor, kClear, _counter) : kWhite);
    vitalText.SetText(std::to_string(Prefs().GetInt(keys::kFootsteps)));
}

/// Moves the phase on by a frame, and says whether it has come back to 0.
bool Vital::swing(float speed, float top) {
    // Held within its ends: a long frame would otherwise overshoot and count one beat many times.
    _counter = std::clamp(_counter + deltaTime() * _signal * speed, 0.0F, top);
    // Exact comparison works because the clamp yields the bound itself. From 0.95 at speed 2, a
    // frame of 0.05 s would reach 1.05, is held at 1 and turns the swing round.
    if (_counter == 0) {
        _signal = 1;
    } else if (_counter == top) {
        _signal = -1;
    }
    return _counter == 0;
}

bool Vital::isOptimistic() const {
    return _currentValue >= kLeastOptimism;
}

void Vital::tintIcons(engine::Color color) const {
    vitalImage.SetColor(color);
    miniVitalImage.SetColor(color);
}

void Vital::blendTubes(engine::Color target, float factor) const {
    for (const engine::ui::Image* each : {&tube, &lateralTubeR, &lateralTubeL}) {
        Blend(*each, target, factor);
    }
}

}  // namespace shell
