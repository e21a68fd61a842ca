#pragma once

#include <array>
#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "shell/driver/character.h"
#include "shell/driver/dialog.h"

namespace shell {

struct DialogRecord;
class Menu;
class MultiDialogButton;
class Vital;

/// The chat view: times a passage's dialogs, draws each when it is due, and takes the player's reply.
/// Its duties lie in gui_manager*.cpp, one to a file.
class GUIManager : public engine::Component {
public:
    /// The speaker of the player's replies in the history.
    static constexpr std::string_view kPlayer = "player";

    /// Places in `clipsSource`; the first three are the message sounds.
    enum Clip { kMessageClips = 3, kReplyClick = 4, kPopupOpening = 5, kClipCount };
    /// Places in `debugs`.
    enum Debug { kReminderTime, kNextDialogTime, kDebugCount };

    // What the scene provides.

    const CharactersAsset* characters = nullptr;
    Menu* _menu = nullptr;
    std::array<engine::AudioSource*, kClipCount> clipsSource{};
    engine::AudioSource* carouselStepSource = nullptr;
    engine::ui::Template selectButtonTemplate;
    engine::ui::Template multiDialogButtonTemplate;
    engine::ui::Template multiDialogButtonTemplate2;  ///< The popup window's.
    engine::ui::Template multiDialogChildButtonTemplate;
    engine::ui::Template optionQuadTemplate;
    engine::ui::Item goToRecentMessagesButton;
    engine::ui::Animator popupAnimator;
    engine::ui::Image incomingLight;
    std::array<engine::ui::ScrollView, 2> scrollRect;  ///< By `DialogWindow`.
    engine::ui::Animator TopWindowAnimator;
    std::vector<Vital*> Vitals;
    std::array<engine::ui::Text, kDebugCount> debugs;
    engine::ui::Text debugNotification;
    engine::ui::Button LeftButton;
    engine::ui::Button RightButton;
    engine::ui::InputField textSizeField;
    engine::ui::Item glowR;
    engine::ui::Item glowL;

    /// The player has chosen a reply.
    engine::Event<const DialogPtr&> onDoStoryLink;
    /// A line has been shown or a reply chosen, and its directives are to run.
    engine::Event<const DialogPtr&> onReadPseudoCode;

    // The timeline.

    void KOnEnable();
    void KUpdate();
    /// Replaces whatever was to come, an unanswered set of replies included.
    void SetDialogues(const Dialogs& list);
    void initializeDialogues(const Dialogs& list);
    void updateDialogues(const Dialogs& list);
    void removeUntil(const DialogPtr& due);
    void ForceLerp() { needLerp = true; }
    void TurnLight(engine::Color color) const { incomingLight.SetColor(color); }

    // Windows, bubbles and the history.

    void SetPopup() const;
    void ClearDialogues();
    void CreateDialog(const DialogPtr& dialog);
    void LoadDialogs();
    void LoadDialog(std::string_view speaker, std::string text);
    engine::Routine HierarchAnim(engine::ui::Item bubble);

    // Replies.

    void DoStoryLink(const DialogPtr& dialog);
    void LeftPress() const;
    void RightPress() const;

    // The top window.

    void SetVital(std::string_view name, bool on) const;
    void UpdateVital(std::string_view name) const;
    void TopWindowButtonPress() const;
    void ReloadScene() const;

    // Calling the player back.

    using Delay = std::chrono::milliseconds;
    /// For the rest of the scene nothing is scheduled: the game is over, and what the chat still shows
    /// under the cover is not the player's to be called back to.
    void StopCallingBack() { _callingBack = false; }
    /// At launch, once the saved chat is taken up: asks again for the cancels that a kill may have taken.
    void CancelAgainAtLaunch() const;
    /// A reminder that counts against the day's allowance.
    void SendNotifications(int id, std::string_view text, Delay delay);
    void SendCustomNotifications(int id, std::string_view text, Delay delay) const;
    void CancelNotifications(int id) const;
    void CancelAllNotifications() const;
    void DebugNotification(int id, std::string_view text, engine::Instant fireTime) const;
    void SaveDebugNotification() const;
    void LoadDebugNotification() const;

private:
    engine::Instant now() const;
    void timeFirstDialog();
    void dropThrough(const DialogPtr& due);
    void updateControls() const;
    void awaitFirstDialog();

    DialogWindow activeWindow() const;
    const engine::ui::ScrollView& viewOf(DialogWindow window) const;
    void switchWindow(DialogWindow window);
    void showMessage(const DialogPtr& dialog);
    const Character& characterNamed(std::string_view name) const;
    void withholdNames(const std::vector<DialogRecord>& history);
    void hearName(const Character& speaker, std::string_view text);
    engine::ui::ScrollView::Recipe bubbleOf(const Character& character, std::string text, float padding);
    engine::ui::ScrollView::Recipe restoredBubbleOf(std::string_view speaker, std::string text);
    /// Writes into the item's text element, and returns how much that made the element grow.
    static float write(const engine::ui::Item& item, std::string_view text, int fontSize);

    void showReplies(const DialogPtr& first);
    void buildButton(const DialogPtr& reply);
    void buildCarousel(const DialogPtr& first);
    void arm(const engine::ui::Button& button, const DialogPtr& reply);
    void choose(const DialogPtr& reply);
    void withdrawReplies();
    void endReplyControls();

    void announceLine(const Dialog& dialog);
    void announceLineAgain(const Dialog& dialog);
    void remindOfUnreadLine(const Dialog& dialog);
    void remindOfReplies();
    void cancelLineNotification() const;

    Dialogs fullDialogues;  ///< What is left of the passage, the hidden dialogs included.
    Dialogs dialogues;      ///< The visible ones, ending at the first reply, which holds the others.
    bool needLerp = false;
    int _currentVariant = 0;
    /// The speakers whose bubbles do not bear their names yet.
    std::set<std::string, std::less<>> _unnamed;
    int currentFontValue = 0;
    bool _callingBack = true;

    /// The replies on offer: their row and the window it lies in.
    engine::ui::Item _replies;
    engine::ui::ScrollView _repliesView;
    /// Carries the components of the newest row of replies.
    engine::GameObject* _replyControls = nullptr;
    MultiDialogButton* currentButton = nullptr;
};

}  // namespace shell
