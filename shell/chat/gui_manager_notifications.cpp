// Calling the player back: when a line arrives after a long wait, and while replies wait for them.
#include <algorithm>
#include <array>

#include "engine/core/dates.h"
#include "shell/app/notification_controller_android.h"
#include "shell/chat/gui_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

struct Reminder {
    int id;
    GUIManager::Delay delay;
};

constexpr std::string_view kTitle = "Tolvane";
constexpr int kDailyAllowance = 1;

/// A line's own notification comes a little after its wait, when the line is sure to be there.
constexpr int kLineNotification = 30;
constexpr auto kLineGrace = 30s;

/// Counted from the line's due time.
constexpr std::array kUnreadReminders{Reminder{1, 0s}, Reminder{11, 24h}, Reminder{21, 48h}};
constexpr float kLongWait = 300;
constexpr auto kTooSoonToRemind = 5s;

/// Counted from when the replies appear. Only the first three count against the day's allowance.
constexpr std::array kReplyReminders{Reminder{2, 5min}, Reminder{12, 24h + 5min}, Reminder{22, 48h + 30s}};
constexpr std::array kUncappedReplyReminders{Reminder{32, 2h}, Reminder{42, 4h}};

/// Calls `act` with the id of every reminder of `lists`.
template <typename Act, typename... Lists>
void ForEachId(const Act& act, const Lists&... lists) {
    const auto eachOf = [&act](const auto& reminders) {
        for (const Reminder& reminder : reminders) {
            act(reminder.id);
        }
    };
    (eachOf(lists), ...);
}

/// Counted from the moment the line was timed.
GUIManager::Delay LineNotificationDelay(const Dialog& dialog) {
    return std::chrono::seconds(static_cast<std::int64_t>(dialog.nofiticationTime)) + kLineGrace;
}

}  // namespace

void GUIManager::announceLine(const Dialog& dialog) {
    if (dialog.customNot) {
        const Delay delay = LineNotificationDelay(dialog);
        DebugNotification(kLineNotification, dialog.notificationText, now() + delay);
        SendCustomNotifications(kLineNotification, dialog.notificationText, delay);
    }
}

/// The save may hold the line's due time without its notification, which reaches the disk a moment later,
/// so a line that is still to come asks for it again, at the time it was first asked for. Its fixed id
/// replaces whatever is there; once that time has passed it is left alone, since it may have been shown.
void GUIManager::announceLineAgain(const Dialog& dialog) {
    if (!dialog.customNot) {
        return;
    }
    const engine::Instant timed = engine::After(dialog.DueTime(), -(dialog.wait + dialog.delay));
    const engine::Instant fireTime = timed + LineNotificationDelay(dialog);
    if (now() < dialog.DueTime() && now() < fireTime) {
        SendCustomNotifications(kLineNotification, dialog.notificationText,
                                std::chrono::duration_cast<Delay>(fireTime - now()));
    }
}

void GUIManager::cancelLineNotification() const {
    debugNotification.SetText("");
    SaveDebugNotification();
    NotificationControllerAndroid::CancelNotification(kLineNotification);
}

/// A chosen reply asks for the cancels of its reminders, and a line that is read for the cancel of its own
/// notification, in the frame that saves them, and the cancels reach the disk a moment later. So a chat
/// that is taken up waiting on no reply asks for the first again, and one whose next line does not
/// announce itself for the second, which costs nothing where they are gone. Replies still on offer are
/// reminded of anew when they are shown, and a line that announces itself asks for its notification again as
/// it is timed.
void GUIManager::CancelAgainAtLaunch() const {
    const Dialog* const next = dialogues.empty() ? nullptr : dialogues.front().get();
    // Only the cancels themselves: the day's bookkeeping and the debug texts were saved with them.
    if (!next || !next->link) {
        ForEachId([](int id) { NotificationControllerAndroid::CancelNotification(id); }, kReplyReminders,
                  kUncappedReplyReminders);
    }
    if (!next || !next->customNot) {
        NotificationControllerAndroid::CancelNotification(kLineNotification);
    }
}

void GUIManager::remindOfUnreadLine(const Dialog& dialog) {
    const auto left = std::chrono::duration_cast<Delay>(dialog.DueTime() - now());
    const bool announcesItself = std::any_of(dialog.pseudoCodes.begin(), dialog.pseudoCodes.end(),
                                             [](const PseudoCode& code) { return code.Is("notification"); });
    if (dialog.wait + dialog.delay > kLongWait && left > kTooSoonToRemind && !announcesItself) {
        for (const auto& [id, delay] : kUnreadReminders) {
            SendNotifications(id, "You have an Unread Message.", left + delay);
        }
    }
}

void GUIManager::remindOfReplies() {
    for (const auto& [id, delay] : kReplyReminders) {
        SendNotifications(id, "Response Needed.", delay);
    }
    for (const auto& [id, delay] : kUncappedReplyReminders) {
        SendCustomNotifications(id, "Response Needed", delay);
    }
}

void GUIManager::SendNotifications(int id, std::string_view text, Delay delay) {
    if (!_callingBack) {
        return;  // Nor does it count against the day's allowance.
    }
    if (const std::string today = engine::ShortDateText(now());
        today != Prefs().GetString(keys::kCurrentDay)) {
        Prefs().SetString(keys::kCurrentDay, today);
        Prefs().SetInt(keys::kDailyNotification, 0);
        Prefs().SetString(keys::kActiveNotification, "");
    }
    const int sentToday = Prefs().GetInt(keys::kDailyNotification);
    if (sentToday > kDailyAllowance) {
        return;
    }
    if (Prefs().GetString(keys::kActiveNotification) == "True") {
        Prefs().SetInt(keys::kDailyNotification, sentToday + 1);
    }
    NotificationControllerAndroid::CancelNotification(id);
    SendCustomNotifications(id, text, delay);

    DebugNotification(id, text, now() + delay);
    const bool atDueTime = id == kUnreadReminders.front().id && !dialogues.empty();
    debugs[kReminderTime].SetText(atDueTime ? dialogues.front()->timeOfDialog
                                            : engine::DateTimeText(now() + delay));
    Prefs().SetString(keys::kActiveNotification, "True");
}

void GUIManager::SendCustomNotifications(int id, std::string_view text, Delay delay) const {
    if (_callingBack) {
        NotificationControllerAndroid::SendNotification(id, delay, kTitle, text, engine::kBlack);
    }
}

void GUIManager::CancelNotifications(int id) const {
    debugs[kReminderTime].SetText("none");
    debugNotification.SetText("");
    SaveDebugNotification();
    NotificationControllerAndroid::CancelNotification(id);
    Prefs().SetString(keys::kActiveNotification, "False");
}

void GUIManager::CancelAllNotifications() const {
    ForEachId([this](int id) { CancelNotifications(id); }, kUnreadReminders, kReplyReminders,
              kUncappedReplyReminders);
}

void GUIManager::DebugNotification(int id, std::string_view text, engine::Instant fireTime) const {
    debugNotification.SetText("ID: " + std::to_string(id) + " Time: " + engine::DateTimeText(fireTime) +
                              "\nText: " + std::string(text));
    SaveDebugNotification();
}

void GUIManager::SaveDebugNotification() const {
    Prefs().SetString(keys::kDebugNotification, debugNotification.text());
}

void GUIManager::LoadDebugNotification() const {
    debugNotification.SetText(Prefs().GetString(keys::kDebugNotification));
}

}  // namespace shell
