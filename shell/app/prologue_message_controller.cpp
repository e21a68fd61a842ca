/*
 * Shows the prologue pages in turn: StartPage fades in the texts, and EndOrNextPage fades the page
 * out and moves on. After the last page the log-on begins.
 */
#include "shell/app/prologue_message_controller.h"

#include <sstream>

#include "engine/core/log.h"
#include "shell/app/canvas_fade.h"
#include "shell/app/logon_animation.h"
#include "shell/app/text_fade.h"
#include "shell/driver/story_manager.h"

namespace shell {

void PrologueMessageController::StartPage() {
    const Page& page = pages.at(actualPage);
    page.group.SetActive(true);
    for (TextFade* fade : page.texts) {
        engine::Log("Starting fade in: " + fade->text.name());
        fade->FadeTo(fade->text.text());
    }
}

void PrologueMessageController::EndOrNextPage() {
    StartRoutine(turnPage());
}

engine::Routine PrologueMessageController::turnPage() {
    engine::Log((std::ostringstream() << "Waiting " << timePerPage).str());
    // This refers to the old page, so it still hides the right one after the fade; actualPage
    // moves on only afterwards. With three pages, the step from 2 to 3 ends the prologue.
    const engine::ui::CanvasGroup& page = pages.at(actualPage).group;
    co_await FadeCanvas(*this, page, 1, 0, timePerPage);

    engine::Log("Skipping Page or Ending Prologue");
    page.SetActive(false);
    if (++actualPage < pages.size()) {
        StartPage();
        co_return;
    }
    logon->StartAnimationNewGame();
    co_await FadeCanvas(*this, storyManager->introText, 1, 0, StoryManager::kIntroPanelFade);
    storyManager->introText.SetActive(false);
}

}  // namespace shell
