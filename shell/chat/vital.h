#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/widgets.h"

namespace shell {

enum class Vitals { Heart, Suspicion, Mindset, Steps };

/// A gauge that shows the story parameter of its name while it is switched on.
class Vital : public engine::Component {
public:
    // What the scene provides.
    Vitals vital{};
    std::string vitalSprite;
    std::string lockedSprite;
    engine::ui::Text vitalText;
    engine::Color vitalColor;
    engine::ui::Image vitalImage;
    engine::ui::Image miniVitalImage;
    engine::ui::Image tube;
    engine::ui::Image lateralTubeR;
    engine::ui::Image lateralTubeL;
    engine::ui::Slider slider;
    std::array<engine::Color, 2> auxColors;  ///< Of the mindset: optimistic, then cynical.

    /// In lower case, as directives give it.
    std::string_view name() const;

    void Activate();
    void Deactivate();
    /// Switches off without saving that.
    void DeactivateStart();
    void UpdateValue();

private:
    void Start() override;
    void Update() override;

    void animateHeart();
    void animateSuspicion();
    void animateMindset() const;
    void animateSteps();
    bool swing(float speed, float top);
    bool isOptimistic() const;
    void tintIcons(engine::Color color) const;
    void blendTubes(engine::Color target, float factor) const;
    void saveSwitch() const;

    bool activated = false;
    int _currentValue = 0;
    float _counter = 0;  ///< The phase of the pulse, swinging between 0 and its top.
    float _signal = 1;   ///< The way it is swinging.
};

}  // namespace shell
