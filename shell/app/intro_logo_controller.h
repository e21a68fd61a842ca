#pragma once

#include <memory>

#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"

namespace shell {

/// The maker's logo, which grows and fades while the next scene loads. A tap skips it.
class IntroLogoController : public engine::Component {
public:
    explicit IntroLogoController(const engine::ui::Window& window) : _window(window) {}

    int sceneIndexToLoad = 2;
    float timeToGrowLogo = 4.3F;
    float timeToFadeOut = 0.8F;
    engine::ui::Image logoImage;
    engine::ui::Item imageToScale;
    float sizeToScaleTo = 1;

private:
    enum class Stage { Growing, Fading, Done };

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void advanceAfter(float seconds, Stage next);

    const engine::ui::Window& _window;
    float curTime = 0;
    Stage introAnimationState = Stage::Growing;
    std::shared_ptr<engine::SceneLoad> async;
};

}  // namespace shell
