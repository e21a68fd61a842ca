#pragma once

#include "engine/core/component.h"
#include "engine/ui/item.h"

namespace shell {

/// Moves a text that is taller than its clipping parent slowly up through it, again and again.
class TextScroller : public engine::Component {
public:
    explicit TextScroller(engine::ui::Item text) : thisTransform(std::move(text)) {}

    float scrollSpeed = 20;  ///< Canvas units per second.
    float delayStartTime = 0.5F;
    float delayEndTime = 0.5F;

private:
    enum class State { AtTop, Scrolling, AtBottom };

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void enter(State state);

    engine::ui::Item thisTransform;
    State curState = State::AtTop;
    float curTime = 0;
    float startPosition = 0;
};

}  // namespace shell
