// The timeline: which dialog comes next, when it is due, and the work of each frame.
#include "shell/chat/gui_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "shell/chat/multi_dialog_button.h"
#include "shell/chat/scroll_glide.h"
#include "shell/directives/pseudo_code_analyzer.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

constexpr int kFontSize = 36;
constexpr int kRowsWorthReturningTo = 6;
constexpr float kLightPulsesPerSecond = 1.5F;

/// A triangle wave from 0 to 1 and back in each cycle.
float PingPong(float cycles) {
    // At 0.25 cycles this gives 1 - 0.5 = 0.5, at 0.5 it peaks at 1, and at 1 it is back at 0.
    return 1 - std::abs(2 * (cycles - std::floor(cycles)) - 1);
}

}  // namespace

void GUIManager::KOnEnable() {
    LeftButton.SetInteractable(false);
    RightButton.SetInteractable(false);
    currentFontValue = kFontSize;
    textSizeField.SetText(std::to_string(kFontSize));
}

engine::Instant GUIManager::now() const {
    return world().clock().Now();
}

void GUIManager::SetDialogues(const Dialogs& list) {
    withdrawReplies();
    fullDialogues = list;
    initializeDialogues(fullDialogues);
}

void GUIManager::initializeDialogues(const Dialogs& list) {
    // The directives of the whole list are read before the queue is rebuilt, because
    // updateDialogues goes by the Show flags. Hidden dialogs stay in fullDialogues and can join
    // the queue at a later rebuild.
    for (const DialogPtr& dialog : list) {
        PseudoCodeAnalyzer::ReadPseudoBefore(*dialog);
    }
    dialogues.clear();
    updateDialogues(list);
    if (!dialogues.empty()) {
        timeFirstDialog();
    }
}

void GUIManager::updateDialogues(const Dialogs& list) {
    for (const DialogPtr& dialog : list) {
        if (!dialog->Show) {
            continue;
        }
        // A visible dialog that comes after one with link set becomes its option and gets no place
        // of its own. Of A, B and C, where B has link set, the queue holds A and B.
        if (!dialogues.empty() && dialogues.back()->link) {
            dialogues.back()->AddDialogOption(dialog);
        } else {
            dialogues.push_back(dialog);
        }
    }
}

void GUIManager::timeFirstDialog() {
    Dialog& first = *dialogues.front();
    // Just the front dialog is timed, so its wait counts from when it got there: a wait of 10 and
    // a delay of 3 make it due in 13 seconds. One timed earlier keeps its time through a rebuild.
    if (!first.timeSet) {
        first.SetTime(engine::After(now(), first.wait + first.delay));
        announceLine(first);
        Prefs().SetString(keys::kLastDialogTime, first.timeOfDialog);
    } else {
        announceLineAgain(first);
    }
    remindOfUnreadLine(first);
}

/// Shows `due` and times whatever follows it.
void GUIManager::removeUntil(const DialogPtr& due) {
    CreateDialog(due);
    dropThrough(due);
    // The line may have set a parameter that shows or hides the ones after it.
    initializeDialogues(fullDialogues);
}

/// Takes `due` off the queue, with the hidden dialogs before it and the replies grouped under it.
void GUIManager::dropThrough(const DialogPtr& due) {
    if (const auto at = std::find(fullDialogues.begin(), fullDialogues.end(), due);
        at != fullDialogues.end()) {
        // Of hidden H, due D, its reply R and a later N, this erases H and D, the loop below
        // erases R, and N stays.
        fullDialogues.erase(fullDialogues.begin(), at + 1);
    }
    for (const DialogPtr& option : due->dialogOptions) {
        std::erase(fullDialogues, option);
    }
    // The rebuild that follows groups the replies anew, so the old groups are cleared first.
    for (const DialogPtr& dialog : fullDialogues) {
        dialog->ClearDialogues();
    }
}

void GUIManager::KUpdate() {
    updateControls();
    if (dialogues.empty()) {
        debugs[kNextDialogTime].SetText("Time of Next Dialog: WaitingResponse");
        TurnLight(engine::kClear);
    } else {
        awaitFirstDialog();
    }
    if (needLerp) {
        needLerp = GlideDown(viewOf(activeWindow()), deltaTime());
    }
}

void GUIManager::updateControls() const {
    LeftButton.SetInteractable(currentButton && currentButton->HasPrevious());
    RightButton.SetInteractable(currentButton && currentButton->HasNext());
    glowL.SetActive(dialogues.empty());
    glowR.SetActive(dialogues.empty());

    const engine::ui::ScrollView& main = viewOf(DialogWindow::STANDART);
    // While the popup is on screen, the main view does not scroll and the button to the recent
    // messages stays hidden.
    const bool popupIsAway = viewOf(DialogWindow::POUPUP).IsBelowScreen();
    goToRecentMessagesButton.SetActive(popupIsAway && main.rowCount() >= kRowsWorthReturningTo &&
                                       main.IsLastRowBelowView());
    main.SetVertical(popupIsAway);
}

void GUIManager::awaitFirstDialog() {
    // A share of our own, since showing it takes it off the queue.
    const DialogPtr first = dialogues.front();
    const Character* const speaker = first->character;
    if (speaker && speaker->dialogWindow != activeWindow()) {
        switchWindow(speaker->dialogWindow);
        if (speaker->dialogWindow == DialogWindow::POUPUP) {
            clipsSource[kPopupOpening]->Play();
        }
    }
    debugs[kNextDialogTime].SetText("Time of Next Dialog: " + first->timeOfDialog);

    const double remaining = engine::SecondsBetween(now(), first->DueTime());
    // With a delay of 3, the light is off at 5 seconds remaining and pulses at 2, if the dialog
    // has a character. The line appears once its time has passed, at most one per call.
    if (remaining < 0) {
        removeUntil(first);
    } else if (speaker && remaining < first->delay) {
        TurnLight(
            engine::Lerp(engine::kWhite, speaker->characterColor, PingPong(time() * kLightPulsesPerSecond)));
    } else {
        TurnLight(engine::kClear);
    }
}

}  // namespace shell
