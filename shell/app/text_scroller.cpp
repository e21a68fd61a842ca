/*
 * Cycles a tall text through a pause at the top, a scroll and a pause at the bottom, with one
 * timer that enter resets. A text shorter than its parent disables the component.
 */
#include "shell/app/text_scroller.h"

namespace shell {

void TextScroller::Start() {
    startPosition = thisTransform.y();
    if (thisTransform.height() < thisTransform.Parent().height()) {
        SetEnabled(false);
    }
}

void TextScroller::LateUpdate() {
    curTime += deltaTime();
    // The text travels its own height, half of it on either side of where the screen put it.
    const float height = thisTransform.height();
    const float top = startPosition + height / 2;
    switch (curState) {
        case State::AtTop:
            thisTransform.SetY(top);
            if (curTime >= delayStartTime) {
                enter(State::Scrolling);
            }
            break;
        case State::Scrolling:
            thisTransform.SetY(top - curTime * scrollSpeed);
            // A height of 200 at a speed of 20 takes 10 seconds, from 100 above startPosition in
            // value to 100 below it.
            if (curTime > height / scrollSpeed) {
                enter(State::AtBottom);
            }
            break;
        case State::AtBottom:
            thisTransform.SetY(top - height);
            if (curTime >= delayEndTime) {
                enter(State::AtTop);
            }
            break;
    }
}

void TextScroller::OnDisable() {
    // Whenever it is enabled again, the cycle begins with the full pause at the top.
    enter(State::AtTop);
}

void TextScroller::enter(State state) {
    curState = state;
    curTime = 0;
}

}  // namespace shell
