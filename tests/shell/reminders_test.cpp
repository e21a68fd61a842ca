/*
 * Plays a small story and checks which notifications the game leaves pending, both in the running
 * game and in the folder on disk. The fixture starts a game on six short passages; the tests steer
 * it by choosing replies and moving the clock, then look notifications up by id. Ids 2, 12, 22, 32
 * and 42 call for a reply, 1, 11 and 21 announce a line after a long wait, and 30 is a line's own
 * notification. The kill tests lock the folder from a child process, quit the game, free the lock
 * and check what the next launch makes of the disk.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/notify/schedule.h"
#include "engine/ui/widgets.h"
#include "tests/play/playing.h"
#include "tests/support/child_process.h"
#include "tests/support/eventually.h"

namespace play {
namespace {

using namespace stories;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

constexpr long kMinute = 60;
constexpr long kHour = 60 * kMinute;
constexpr long kDay = 24 * kHour;

/// A line typed for longer than its notification waits after the wait.
std::string_view AtLength() {
    // The text runs to 10 + 200 * 6 = 1210 characters before its directive. It is static because
    // the returned view points into it.
    static const std::string line = [] {
        std::string words = "SID: Back.";
        for (int more = 0; more < 200; ++more) {
            words += " Back.";
        }
        return words + "@wait(10min)##notification(Sam, you there?)@";
    }();
    return line;
}

// The waits of 10 and 4 minutes fall on either side of what counts as long: the first earns
// notifications, the second none.
class Reminders : public Playing {
protected:
    Reminders() {
        UseChapters({{
            {1,
             "Start",
             {Reply("Long", "Long"), Reply("Announced", "Announced"), Reply("Short", "Short"),
              Reply("Die", "Start", "@GameOver()@"), Reply("Doomed", "Doomed"),
              Reply("At length", "At length")}},
            {2, "Long", {Line("SID: Back.@wait(10min)@"), Reply("Again", "Start")}},
            {3,
             "Announced",
             {Line("SID: Back.@wait(10min)##notification(Sam, you there?)@"), Reply("Again", "Start")}},
            {4, "Short", {Line("SID: Back.@wait(4min)@"), Reply("Again", "Start")}},
            {5, "Doomed", {Line("SID: Bye.@GameOver()@"), Reply("Too late", "Start")}},
            {6, "At length", {Line(AtLength()), Reply("Again", "Start")}},
        }});
        NewGame();
    }

    /// By id, the seconds from `since` until each fires.
    std::map<int, long> Pending(engine::Instant since = {}) {
        std::map<int, long> pending;
        for (const auto& [id, notification] : game().notifications.Pending()) {
            // The fire time is brought to the precision of Instant, and lround then hides what
            // fraction of a second is left. With the default `since` the values count from the
            // epoch, so such calls look only at the ids.
            const auto fireTime = std::chrono::floor<engine::Instant::duration>(notification.fireTime);
            pending[id] = std::lround(engine::SecondsBetween(since, fireTime));
        }
        return pending;
    }

    std::string TextOf(int id) { return game().notifications.Pending().at(id).text; }

    /// What has reached the disk.
    engine::NotificationSchedule Schedule() const { return engine::NotificationSchedule(Folder()); }
    std::filesystem::path Folder() const { return settings.dataFolder / "notifications"; }
    /// The ids that have reached the disk, in order.
    std::vector<int> OnDisk() const {
        std::vector<int> ids;
        for (const auto& entry : Schedule().Pending()) {
            ids.push_back(entry.id);
        }
        // Sorted so that tests can compare with a plain vector such as {2, 12, 22, 32, 42},
        // whatever order the schedule lists them in.
        std::ranges::sort(ids);
        return ids;
    }

    /// Holds the folder's lock, as a notifier reading it does, so that what the game asks stays unwritten
    /// until the holder is killed. It says "Held" once it holds it.
    support::ChildProcess HoldTheFolder() const {
        return support::ChildProcess::Fork([this] {
            const engine::posix::Descriptor held = engine::posix::Lock(Folder() / "schedule.lock");
            std::puts("Held");
            // The child's stdout is a file and therefore buffered; without the flush "Held" would
            // stay in memory through the sleep.
            std::fflush(stdout);
            // The lock is kept while `held` lives, so a test has these 30 seconds for all it does
            // behind the lock.
            std::this_thread::sleep_for(30s);
        });
    }
};

TEST_F(Reminders, WaitingRepliesCallThePlayerBackWithinADailyAllowance) {
    Replies();
    EXPECT_THAT(Pending(clock.Now()),
                ElementsAre(Pair(2, 5 * kMinute), Pair(12, kDay + 5 * kMinute), Pair(22, 2 * kDay + 30),
                            Pair(32, 2 * kHour), Pair(42, 4 * kHour)));
    EXPECT_EQ(TextOf(2), "Response Needed.");
    // This withdraws all five reminders, and a wait of 4 minutes adds none of its own.
    Choose("Short");
    EXPECT_THAT(Pending(), IsEmpty());

    Replies();
    // On the same day 2, 12 and 22 are spent and only 32 and 42 are asked for again. Once a day
    // has passed, all five return.
    EXPECT_THAT(Pending(), ElementsAre(Key(32), Key(42)));
    clock.Advance(kDay);
    Choose("Again");
    Replies();
    EXPECT_EQ(Pending().size(), 5);
}

TEST_F(Reminders, ALongWaitEndsInOne) {
    Replies();
    // A day goes by so that the reminders of the replies above cannot have used up the allowance
    // for this wait.
    clock.Advance(kDay);
    Choose("Long");
    // The three are counted from the line's due time, not from the choice: at that moment, one day
    // later and two days later.
    EXPECT_THAT(Pending(DueTime().value()), ElementsAre(Pair(1, 0), Pair(11, kDay), Pair(21, 2 * kDay)));
    EXPECT_EQ(TextOf(1), "You have an Unread Message.");
}

TEST_F(Reminders, ALineWithItsOwnNotificationTakesItBackWhenItIsRead) {
    Choose("Announced");
    // The 10-minute wait is 600 seconds, and the notification follows 30 seconds after it. It
    // stands alone: 1, 11 and 21 are not asked for beside it.
    EXPECT_THAT(Pending(clock.Now()), ElementsAre(Pair(30, 630)));
    EXPECT_EQ(TextOf(30), "Sam, you there?");
    SkipAhead();
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(Reminders, ALineTimedJustBeforeAKillStillCallsThePlayerBack) {
    Replies();
    // The five reminders must be written before the lock is taken, or they would be held up
    // together with the notification under test.
    ASSERT_TRUE(support::Eventually([this] { return Schedule().Pending().size() == 5; }));
    auto holder = HoldTheFolder();
    ASSERT_EQ(holder.FirstLine(), "Held");

    Choose("Announced");
    // Not read from the game, whose reading of the folder waits for its lock.
    const auto asked = engine::After(clock.Now(), 630);
    Frame();
    ASSERT_EQ(game().notifications.Status(30), engine::NotificationStatus::Scheduled);
    ASSERT_FALSE(exists(Folder() / "30.pending"));
    // The save holds the line's due time; the notification is lost with the game.
    Quit();
    // The lock is freed only after Quit. Freed earlier, it would let the waiting write through and
    // leave the relaunch nothing to restore.
    holder.Kill();
    Continue();
    const auto written = [this] { return Schedule().Status(30) == engine::NotificationStatus::Scheduled; };
    ASSERT_TRUE(support::Eventually(written));
    std::map<int, engine::Notification> onDisk;
    for (auto& entry : Schedule().Pending()) {
        onDisk.emplace(entry.id, std::move(entry.notification));
    }
    EXPECT_EQ(onDisk.at(30).text, "Sam, you there?");
    // The saved due time has lost its fraction of a second, hence the leeway.
    EXPECT_LT(abs(onDisk.at(30).fireTime - asked), 1s);
}

TEST_F(Reminders, AReplyChosenJustBeforeAKillLeavesNoCallToReply) {
    Replies();
    ASSERT_TRUE(support::Eventually([this] { return OnDisk() == std::vector{2, 12, 22, 32, 42}; }));
    auto holder = HoldTheFolder();
    ASSERT_EQ(holder.FirstLine(), "Held");

    Choose("Announced");
    Frame();
    // For the game 42 is gone, yet its file is still there; the next launch has to settle that
    // difference.
    ASSERT_EQ(game().notifications.Status(42), engine::NotificationStatus::Unknown);
    ASSERT_TRUE(exists(Folder() / "42.pending"));
    // The save holds the reply; the cancels of its reminders are lost with the game.
    Quit();
    holder.Kill();
    Continue();
    // Equality covers both halves: the five reminders are withdrawn and the chosen line's
    // notification is asked for.
    ASSERT_TRUE(support::Eventually([this] { return OnDisk() == std::vector{30}; }))
        << testing::PrintToString(OnDisk());
    EXPECT_EQ(Schedule().Pending().front().notification.text, "Sam, you there?");
}

TEST_F(Reminders, ALineReadJustBeforeAKillNoLongerAnnouncesItself) {
    Choose("Announced");
    ASSERT_TRUE(support::Eventually([this] { return OnDisk() == std::vector{30}; }));
    Quit();
    // Held from the launch on, so that nothing this run of the game asks is written.
    auto holder = HoldTheFolder();
    ASSERT_EQ(holder.FirstLine(), "Held");
    Continue();
    SkipAhead();
    ASSERT_THAT(Bubbles(), testing::Contains("Back."));
    ASSERT_EQ(game().notifications.Status(30), engine::NotificationStatus::Unknown);
    // The save holds the line as read; the cancel of its notification is lost with the game.
    Quit();
    holder.Kill();
    Continue();
    Replies();
    // Written in the order asked, after whatever the launch asked.
    ASSERT_TRUE(support::Eventually([this] { return exists(Folder() / "42.pending"); }));
    // With 42 on disk every earlier request has been carried out, so a missing 30 is not merely
    // late.
    EXPECT_THAT(OnDisk(), testing::Not(testing::Contains(30)));
}

TEST_F(Reminders, ARestartAsksForALinesOwnNotificationOnlyAsItWasFirstAskedFor) {
    Choose("Announced");
    const auto asked = game().notifications.Pending().at(30).fireTime;
    Quit();
    clock.Advance(5 * kMinute);
    Continue();
    // Counting the 630 seconds afresh from the restart would put it 300 seconds later.
    EXPECT_LT(abs(game().notifications.Pending().at(30).fireTime - asked), 1s) << "not moved on";

    // Shown by the notifier while its line is still being typed, and not to be shown again.
    Quit();
    NewGame();
    Choose("At length");
    const auto fireTime = game().notifications.Pending().at(30).fireTime;
    ASSERT_LT(fireTime, DueTime().value());
    Quit();
    engine::NotificationSchedule schedule = Schedule();
    const auto pending = schedule.Pending();
    ASSERT_FALSE(pending.empty());
    ASSERT_EQ(pending.front().id, 30);
    // Does the notifier's part on disk, through a schedule of the test's own, while the game is
    // closed.
    schedule.MarkDelivered(pending.front());
    // Rounding down may lose part of a second; the added second puts the clock past the fire time
    // all the same.
    clock.Advance(
        engine::SecondsBetween(clock.Now(), std::chrono::floor<engine::Instant::duration>(fireTime)) + 1);
    Continue();
    ASSERT_GT(DueTime().value(), clock.Now());
    EXPECT_EQ(game().notifications.Status(30), engine::NotificationStatus::Delivered);
}

TEST_F(Reminders, NoneOutlivesTheGameItBelongsTo) {
    Choose("Announced");
    Quit();
    NewGame();
    EXPECT_THAT(Pending(), IsEmpty()) << "after a new game";

    Choose("Announced");
    PressKey('O');
    Tap("Yes");
    Frame();
    EXPECT_THAT(Pending(), IsEmpty()) << "after a reset";

    NewGame();
    Replies();
    // Scheduled by hand, since waiting replies bring no 30 of their own. The game over has to
    // clear it along with the reply reminders.
    game().notifications.Schedule(30, {"Tolvane", "Left over", {}, engine::After(clock.Now(), kDay)});
    Choose("Die");
    EXPECT_THAT(Pending(), IsEmpty()) << "after a game over";
}

TEST_F(Reminders, RepliesUnderTheGameOverCoverCallNobodyBackAndSpendNothing) {
    for (const bool killedInTheFade : {false, true}) {
        Choose("Doomed");
        // Waits for the moment when a reply can already be pressed although the cover has not yet
        // faded.
        WaitUntil([&] {
            return std::ranges::any_of(Find("MainWindow").FindAll<engine::ui::Button>("Reply"),
                                       &engine::ui::Button::IsInteractable);
        });
        ASSERT_GT(Shown("Cover").GetFloat("opacity"), 0);
        EXPECT_THAT(Pending(), IsEmpty());
        if (killedInTheFade) {
            Quit();
            // Launch and Continue are separate here so that the schedule can be checked before the
            // story goes on.
            Launch();
            EXPECT_THAT(Pending(), IsEmpty()) << "after a kill";
            Continue();
        } else {
            AwaitGameStart();
        }
        Replies();
        // Finding 2, 12 and 22 shows that the allowance was not touched under the cover; a spent
        // one would leave 32 and 42 alone.
        EXPECT_THAT(Pending(), ElementsAre(Key(2), Key(12), Key(22), Key(32), Key(42)));
    }
}

}  // namespace
}  // namespace play
