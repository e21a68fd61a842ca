// The replies on offer, as one button or as a carousel, and the player's choice among them.
#include <algorithm>

#include "engine/core/world.h"
#include "shell/app/sound_manager.h"
#include "shell/chat/gui_manager.h"
#include "shell/chat/multi_dialog_button.h"
#include "shell/chat/reply_controls.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

using engine::ui::AspectRatioFitter;
using engine::ui::Button;

/// What a reply gains beyond the growth of its text.
constexpr float kReplyPadding = 40;

}  // namespace

// Old reminders are cancelled first because remindOfReplies schedules the same ids again. The
// cancel also sets the active flag to "False", so on a day with a count of 0 the three capped
// reminders take it to 0, 1 and 2; a later set that day finds 2 above the allowance of 1 and gets
// only the uncapped two.
void GUIManager::showReplies(const DialogPtr& first) {
    CancelAllNotifications();
    endReplyControls();
    _replyControls = &world().CreateObject("Replies");
    // Kept because the active window may change before the row is released or removed.
    _repliesView = viewOf(activeWindow());
    if (first->dialogOptions.empty()) {
        buildButton(first);
    } else {
        buildCarousel(first);
    }
    remindOfReplies();
}

void GUIManager::buildButton(const DialogPtr& reply) {
    const bool inPopup = activeWindow() == DialogWindow::POUPUP;
    _replies = _repliesView.Add(selectButtonTemplate.With({{"hierarch", inPopup}}));
    // Text that grows by 30 makes the row 70 taller; text that fits leaves the template's height
    // alone.
    if (const float growth = write(_replies, reply->text, currentFontValue); growth > 0) {
        _replies.SetHeight(_replies.height() + growth + kReplyPadding);
    }
    auto& arrows = _replyControls->AddComponent<SimpleDialogArrowToggler>(_replies);
    if (inPopup) {
        arrows.DeactivateArrows();
    }
    // The ratio is taken after the height is final: a row 600 wide and 150 high gives 4.
    for (const AspectRatioFitter& fitter : AspectRatioFitter::AllIn(_replies)) {
        fitter.SetAspectRatio(_replies.width() / _replies.height());
    }
    arm(_replies.As<Button>(), reply);
}

void GUIManager::buildCarousel(const DialogPtr& first) {
    const bool inPopup = activeWindow() == DialogWindow::POUPUP;
    _replies = _repliesView.Add(inPopup ? multiDialogButtonTemplate2 : multiDialogButtonTemplate);
    currentButton =
        &_replyControls->AddComponent<MultiDialogButton>(_replies, optionQuadTemplate, *carouselStepSource);
    SoundManager::Instance()->currentMultiDialog = currentButton;
    if (!inPopup) {
        // These arrows belong to the scene and outlive each carousel, so without the clearing one
        // press would step once for every carousel built so far.
        LeftButton.ClearOnClick();
        LeftButton.OnClick([this] { LeftPress(); });
        RightButton.ClearOnClick();
        RightButton.OnClick([this] { RightPress(); });
    }

    // The first reply holds the others but not itself, so two options make a carousel of three.
    Dialogs replies{first};
    replies.insert(replies.end(), first->dialogOptions.begin(), first->dialogOptions.end());
    for (const DialogPtr& reply : replies) {
        const auto option = multiDialogChildButtonTemplate.Instantiate(_replies).As<Button>();
        auto& fit = _replyControls->AddComponent<AdjustHeight>(option, _repliesView);
        // Unlike the single button, an option gets the padding even without growth: 0 gives 40,
        // while -60 gives 0 rather than -20.
        fit.deltaHeight = std::max(write(option, reply->text, currentFontValue) + kReplyPadding, 0.0F);
        arm(option, reply);
        currentButton->AddOption(option, fit);
    }
    currentButton->Initialize();
}

/// Lights a button and makes it answer with `reply`.
void GUIManager::arm(const Button& button, const DialogPtr& reply) {
    _replyControls->AddComponent<PulseLight>(button);
    ButtonGlowController glow(button);
    glow.Initialize(activeWindow() == DialogWindow::POUPUP);
    // Captured by value, since the press comes long after this call has returned. A second press
    // on the same button finds it not interactable and chooses nothing.
    button.OnClick([this, button, reply, glow] {
        if (button.IsInteractable()) {
            glow.StopGlow();
            button.SetInteractable(false);
            choose(reply);
        }
    });
}

// The carousel is deactivated before DoStoryLink, which forgets it. Emptying `_replies` makes a
// later withdrawReplies leave the answered row in the chat.
void GUIManager::choose(const DialogPtr& reply) {
    clipsSource[kReplyClick]->Play();
    onReadPseudoCode.Raise(reply);
    if (currentButton) {
        currentButton->DeactivateButtons();
    }
    // The row stays in the chat. Should it scroll far away, it comes back as the bubble it now resembles.
    _repliesView.Release(std::exchange(_replies, {}), restoredBubbleOf(kPlayer, reply->text));
    Prefs().AddDialog(kPlayer, reply->text);
    DoStoryLink(reply);
}

// Cancelling comes before the event, whose handlers may lead to new replies with reminders of
// their own.
void GUIManager::DoStoryLink(const DialogPtr& dialog) {
    currentButton = nullptr;
    CancelAllNotifications();
    onDoStoryLink.Raise(dialog);
}

void GUIManager::LeftPress() const {
    // The arrows stay wired after a choice or a new message has cleared the pointer, and then do
    // nothing.
    if (currentButton) {
        currentButton->NextButton(-1);
    }
}

void GUIManager::RightPress() const {
    if (currentButton) {
        currentButton->NextButton(+1);
    }
}

/// Takes back replies that are still unanswered, when the player turns to another story.
void GUIManager::withdrawReplies() {
    if (_replies) {
        _repliesView.Remove(std::exchange(_replies, {}));
        endReplyControls();
        CancelAllNotifications();
    }
}

// Both pointers to the carousel are cleared before the object that carries it is destroyed.
// Calling this with no controls is harmless.
void GUIManager::endReplyControls() {
    currentButton = nullptr;
    SoundManager::Instance()->currentMultiDialog = nullptr;
    if (_replyControls) {
        std::exchange(_replyControls, nullptr)->Destroy();
    }
}

}  // namespace shell
