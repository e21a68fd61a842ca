/*
 * Blends a group's opacity once a frame. The routine keeps only a reference to the runner, which
 * must outlive it.
 */
#include "shell/app/canvas_fade.h"

namespace shell {

engine::Routine FadeCanvas(const engine::Component& runner, engine::ui::CanvasGroup group, float from,
                           float to, float seconds) {
    for (const float start = runner.time(); runner.time() - start <= seconds;) {
        group.SetAlpha(engine::Lerp(from, to, (runner.time() - start) / seconds));
        co_await engine::EndOfFrame();
    }
    // The last frame of the loop seldom falls exactly on the end, so the final value is set here.
    group.SetAlpha(to);
}

}  // namespace shell
