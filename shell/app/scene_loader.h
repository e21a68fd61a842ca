#pragma once

#include <memory>

#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"

namespace shell {

/// The opening splash: the logo on white, while the main scene loads. A tap skips it.
class SceneLoader : public engine::Component {
public:
    explicit SceneLoader(engine::ui::Window& window) : cam(window) {}

    // What the scene provides.
    engine::ui::Image img;  ///< Covers the splash at its end.
    engine::ui::Image logo;

    void LoadGame();

private:
    void Start() override;
    void Update() override;
    engine::Routine fadeIn();
    engine::Routine fadeOut();
    engine::Routine ramp(void (SceneLoader::*apply)(float) const);
    void lightBackground(float level) const;
    void showLogo(float opacity) const;
    void cover(float opacity) const;

    engine::ui::Window& cam;
    std::shared_ptr<engine::SceneLoad> async;
};

}  // namespace shell
