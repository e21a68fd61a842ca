#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/notify/notifications.h"
#include "tests/support/captured_log.h"
#include "tests/support/detached_processes.h"
#include "tests/support/eventually.h"
#include "tests/support/notification_server.h"
#include "tests/support/virtual_display.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Eventually;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

Notification In(std::chrono::milliseconds delay, const std::string& text) {
    return {"Tolvane", text, Color::Rgb(0x4fd8e8), std::chrono::system_clock::now() + delay};
}

/// A figure of a process's that the kernel keeps in `/proc`: "rchar" in "io" counts the bytes it has read,
/// "VmHWM" in "status" the most memory it has held, in kB.
long long Figure(const std::string& process, const std::string& file, const std::string& name) {
    std::ifstream figures("/proc/" + process + "/" + file);
    std::string key;
    long long value = -1;
    while (figures >> key && key != name + ":") {
        figures.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    figures >> value;
    return value;
}

/// The processor time that a process has taken so far.
double ProcessorSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string field;
    // After the name in brackets, which may hold spaces, user and system time are the twelfth and thirteenth.
    stat.ignore(std::numeric_limits<std::streamsize>::max(), ')');
    for (int skipped = 0; skipped < 11; ++skipped) {
        stat >> field;
    }
    long long user = 0;
    long long system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Forgets the most memory that this process has held, so that what follows can be measured.
void ForgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Puts in the folder what no game writes: a sparse file of a gigabyte, named like a notification.
void PutAHugeFile(const std::filesystem::path& path) {
    create_directories(path.parent_path());
    support::WriteFile(path, "");
    std::filesystem::resize_file(path, 1LL << 30);
}

/// A session without a notification server.
class Notifying : public testing::Test {
protected:
    bool NotifierLeaves() {
        return Eventually([this] { return notifiers.Running().empty(); }) && notifiers.Failures() == 0;
    }

    /// As a game that has closed since left it: written, with no notifier to deliver it.
    void Undelivered(int id, const Notification& notification) const {
        Notifications(schedule, {}).Schedule(id, notification);
    }
    /// As a launch of the game does, up to its closing: by then the notifier is started if it is to be.
    void Launch() const { Notifications(schedule, TOLVANE_NOTIFIER).Resume(); }
    /// As `Launch`, but the notifier is bound by the folder's permissions as a player's is, though the test
    /// may run as root.
    void LaunchBoundByPermissions() const {
        const auto launch = [this] {
            // What this process starts from now on has none of the powers that pass over permissions.
            for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
                posix::Check(geteuid() != 0 || prctl(PR_CAPBSET_DROP, power, 0, 0, 0) == 0,
                             "PR_CAPBSET_DROP");
            }
            Launch();
        };
        ASSERT_EQ(support::ChildProcess::Fork(launch).Wait(), 0);
    }
    /// As a disk with no room for another file: a new file can be made nowhere in the folder.
    void NoRoomForANewFile() const {
        remove_all(schedule / "new");
        support::WriteFile(schedule / "new", "");
    }
    /// Holds the folder's lock, as a notifier reading it does, for longer than a test takes. It says "Held"
    /// once it does.
    support::ChildProcess HoldTheFolder() const {
        return support::ChildProcess::Fork([this] {
            const posix::Descriptor held = posix::Lock(schedule / "schedule.lock");
            std::puts("Held");
            std::fflush(stdout);
            std::this_thread::sleep_for(30s);
        });
    }

    support::CapturedLog log;
    support::TemporaryFolder folder;
    support::PrivateBus bus;
    support::DetachedProcesses notifiers;
    const std::filesystem::path schedule = folder / "notifications";
    Notifications notifications{schedule, TOLVANE_NOTIFIER};
};

class NotifyingADesktop : public Notifying {
protected:
    support::VirtualDisplay display;
    support::NotificationServer server;
};

TEST_F(NotifyingADesktop, WhatAClosedGameScheduledAppearsOnceUnlessCancelledOrReplaced) {
    const auto play = [this] {
        // Written before any notifier runs, so that a slow machine cannot deliver them first.
        Undelivered(1, In(0s, "Replaced"));
        Undelivered(2, In(0s, "Cancelled"));
        Notifications game(schedule, TOLVANE_NOTIFIER);
        game.RegisterChannel({"story", "Tolvane Notifications", 2, "Generic notifications"});
        game.Cancel(2);
        game.Schedule(1, In(500ms, "Sam, <you> & me?"));
        game.Schedule(3, In(700ms, "Response Needed."));
    };
    const auto start = std::chrono::system_clock::now();
    ASSERT_EQ(support::ChildProcess::Fork(play).Wait(), 0);

    ASSERT_TRUE(NotifierLeaves());
    EXPECT_GE(std::chrono::system_clock::now(), start + 700ms);
    EXPECT_THAT(server.Shown(), ElementsAre("Sam, &lt;you&gt; &amp; me?", "Response Needed."));
    EXPECT_THAT(server.Shown("summary"), testing::Each("Tolvane"));
    EXPECT_THAT(server.Shown("appname"), testing::Each("Tolvane Notifications"));
    EXPECT_THAT(server.Shown("urgency"), ElementsAre("LOW", "LOW"));
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Delivered);
    EXPECT_EQ(notifications.Status(2), NotificationStatus::Unknown);
}

TEST_F(NotifyingADesktop, OneSleepingNotifierFollowsEveryChange) {
    for (int id = 1; id <= 3; ++id) {
        notifications.Schedule(id, In(48h, "Later"));
    }
    EXPECT_TRUE(Eventually([this] { return notifiers.Running().size() == 1; }));

    notifications.Schedule(2, In(0s, "Sooner"));
    EXPECT_TRUE(Eventually([this] { return notifications.Status(2) == NotificationStatus::Delivered; }));
    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(1), Key(3)));
    for (int id = 1; id <= 3; ++id) {
        notifications.Cancel(id);
        EXPECT_EQ(notifications.Status(id), NotificationStatus::Unknown);
    }
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Sooner"));
}

TEST_F(NotifyingADesktop, ALaunchResumesWhatARebootInterrupted) {
    Launch();
    EXPECT_THAT(notifiers.Running(), IsEmpty());

    Notifications(schedule, TOLVANE_NOTIFIER).Schedule(1, In(48h, "Later"));
    EXPECT_THAT(notifiers.Running(), SizeIs(1));
    notifiers.KillAll();
    Undelivered(1, In(-1h, "Missed"));
    Launch();
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Missed"));
}

TEST_F(NotifyingADesktop, WhileTheDiskIsHeldUpTheGameSeesWhatItAskedAndNoNotifierStarts) {
    Undelivered(1, In(48h, "Cancelled"));
    auto holder = HoldTheFolder();
    ASSERT_EQ(holder.FirstLine(), "Held");

    notifications.Cancel(1);
    notifications.Schedule(2, In(0s, "Response Needed."));
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Unknown);
    EXPECT_EQ(notifications.Status(2), NotificationStatus::Scheduled);
    std::this_thread::sleep_for(100ms);  // Time for a notifier started too soon to show.
    EXPECT_TRUE(exists(schedule / "1.pending"));
    EXPECT_FALSE(exists(schedule / "2.pending"));
    EXPECT_THAT(notifiers.Running(), IsEmpty());

    holder.Kill();
    EXPECT_TRUE(Eventually([this] { return notifications.Status(2) == NotificationStatus::Delivered; }));
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Response Needed."));
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Unknown);
}

TEST_F(NotifyingADesktop, AFifoInTheFolderHoldsUpNeitherTheGameNorTheNotifier) {
    create_directories(schedule);
    ASSERT_EQ(mkfifo((schedule / "40.pending").c_str(), S_IRUSR | S_IWUSR), 0);
    // As a launch does, in a process of its own, so that a wait fails the test instead of stalling it.
    const auto launch = [this] {
        Notifications game(schedule, TOLVANE_NOTIFIER);
        game.Resume();
        game.Schedule(41, In(0s, "Through"));
    };
    ASSERT_EQ(support::ChildProcess::Fork(launch).Wait(), 0);

    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Through"));
}

TEST_F(NotifyingADesktop, ALinkInTheFolderIsNeitherReadNorWrittenThrough) {
    Undelivered(5, In(0s, "Mine"));
    support::WriteFile(folder / "elsewhere", "Kept");
    create_symlink(folder / "elsewhere", schedule / "5.delivered");
    Undelivered(6, In(0s, "Not mine"));
    rename(schedule / "6.pending", folder / "6.pending");
    create_symlink(folder / "6.pending", schedule / "6.pending");

    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(5)));
    EXPECT_EQ(notifications.Status(6), NotificationStatus::Unknown);
    Launch();
    ASSERT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Mine"));
    EXPECT_EQ(notifications.Status(5), NotificationStatus::Delivered);
    EXPECT_FALSE(is_symlink(schedule / "5.delivered"));
    EXPECT_EQ(support::ReadFile(folder / "elsewhere"), "Kept");
}

TEST_F(NotifyingADesktop, AHugeFileNamedLikeANotificationIsLeftAloneAndHoldsUpNothing) {
    PutAHugeFile(schedule / "57.pending");
    Undelivered(58, In(0s, "Delivered"));
    Undelivered(59, In(48h, "Later"));

    // As the game does at its launch, which may read no more than the notifications take.
    ForgetPeakMemory();
    const long long readBefore = Figure("self", "io", "rchar");
    const long long memoryBefore = Figure("self", "status", "VmRSS");
    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(58), Key(59)));
    notifications.Resume();
    ASSERT_TRUE(Eventually([this] { return notifiers.Running().size() == 1; }));
    EXPECT_LT(Figure("self", "io", "rchar") - readBefore, 1 << 20);
    EXPECT_LT(Figure("self", "status", "VmHWM") - memoryBefore, 32 << 10);
    EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr("57.pending"), HasSubstr("too large"))));

    // Each tap wakes the notifier, which reads the folder again while the game waits for its lock.
    ASSERT_TRUE(Eventually([this] { return notifications.Status(58) == NotificationStatus::Delivered; }));
    for (int tap = 0; tap < 10; ++tap) {
        notifications.Cancel(60);
        notifications.Schedule(60, In(24h, "Response Needed."));
    }
    const auto running = notifiers.Running();
    ASSERT_THAT(running, SizeIs(1));
    const std::string notifier = std::to_string(running.front());
    EXPECT_LT(Figure(notifier, "io", "rchar"), 1 << 20);
    EXPECT_LT(Figure(notifier, "status", "VmHWM"), 32 << 10);
    EXPECT_THAT(server.Shown(), ElementsAre("Delivered"));
    EXPECT_EQ(std::filesystem::file_size(schedule / "57.pending"), 1LL << 30);
}

/// A session whose notification server answers as the test tells it.
class NotifyingAScriptedServer : public Notifying {
protected:
    using Answer = support::ScriptedNotificationServer::Answer;

    support::ScriptedNotificationServer server;
};

TEST_F(NotifyingAScriptedServer, WhatTheServerRefusesIsTriedAgainUntilTakenUnlessCancelled) {
    server.AnswerWith(Answer::Refusal);
    notifications.Schedule(1, In(0s, "Taken at last"));
    notifications.Schedule(2, In(0s, "Cancelled"));
    ASSERT_TRUE(Eventually([this] { return server.Refused().size() >= 2; }));
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Scheduled);
    EXPECT_EQ(notifications.Status(2), NotificationStatus::Scheduled);

    notifications.Cancel(2);
    ASSERT_TRUE(Eventually([this] { return !exists(schedule / "2.pending"); }));
    // Two more refusals of the other, so that no try of the cancelled one begun before is still under way.
    const auto refusals = [this] { return std::ranges::count(server.Refused(), "Taken at last"); };
    const auto before = refusals();
    ASSERT_TRUE(Eventually([&] { return refusals() >= before + 2; }));
    server.AnswerWith(Answer::AtOnce);
    EXPECT_TRUE(Eventually([this] { return notifications.Status(1) == NotificationStatus::Delivered; }));
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Taken at last"));
    EXPECT_EQ(notifications.Status(2), NotificationStatus::Unknown);
}

TEST_F(NotifyingAScriptedServer, AHeldAnswerHoldsUpNoLaterReminderAndCountsWhenItComesLate) {
    // Longer than a D-Bus call is commonly given, and well beyond the patience with the reminder after it.
    constexpr auto kLate = 30s;
    constexpr auto kPatienceWithTheNext = 15s;
    server.AnswerWith(Answer::WhenLetGo);
    notifications.Schedule(1, In(0s, "Answered late"));
    ASSERT_TRUE(Eventually([this] { return server.Held() == 1; }));
    const auto held = std::chrono::steady_clock::now();

    server.AnswerWith(Answer::AtOnce);
    notifications.Schedule(2, In(0s, "Meanwhile"));
    EXPECT_TRUE(Eventually([this] { return notifications.Status(2) == NotificationStatus::Delivered; },
                           kPatienceWithTheNext));
    const auto running = notifiers.Running();
    ASSERT_THAT(running, SizeIs(1));
    const double busyBefore = ProcessorSeconds(running.front());
    std::this_thread::sleep_until(held + kLate);
    // Awaiting the answer, it sleeps like any other time.
    EXPECT_LT(ProcessorSeconds(running.front()) - busyBefore, 1);
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Scheduled);

    server.LetGo();
    EXPECT_TRUE(Eventually([this] { return notifications.Status(1) == NotificationStatus::Delivered; }));
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Answered late", "Meanwhile"));
}

TEST_F(NotifyingAScriptedServer, AReminderChangedWhileTheServerHoldsItsAnswerWaitsOnNoAnswer) {
    server.AnswerWith(Answer::WhenLetGo);
    notifications.Schedule(1, In(0s, "As first asked"));
    ASSERT_TRUE(Eventually([this] { return server.Held() == 1; }));

    // The game asks again under the same id, as it does when it rebuilds a reminder.
    server.AnswerWith(Answer::AtOnce);
    notifications.Cancel(1);
    notifications.Schedule(1, In(1s, "As asked again"));
    EXPECT_TRUE(Eventually([this] { return notifications.Status(1) == NotificationStatus::Delivered; }, 15s));
    EXPECT_THAT(server.Shown(), ElementsAre("As first asked", "As asked again"));

    // The answer to the first, coming late, counts for nothing now.
    server.LetGo();
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Delivered);
    EXPECT_THAT(server.Shown(), ElementsAre("As first asked", "As asked again"));
}

TEST_F(NotifyingAScriptedServer, ADeliveryThatCannotBeRecordedHoldsUpNoneOfTheOthers) {
    Undelivered(1, In(0s, "First"));
    Undelivered(2, In(300ms, "Second"));
    Undelivered(3, In(600ms, "Third"));
    NoRoomForANewFile();

    Launch();
    ASSERT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("First", "Second", "Third"));
    for (const int id : {1, 2, 3}) {
        EXPECT_EQ(notifications.Status(id), NotificationStatus::Unknown) << id;
    }
}

TEST_F(NotifyingAScriptedServer, AReminderThatCannotBeTakenOffTheScheduleIsShownOnceAndRecordedWhenItCan) {
    // Past the first try of the record, and time enough for a reminder handed over again to be shown.
    constexpr auto kPastTheFirstRetry = 3s;
    server.AnswerWith(Answer::WhenLetGo);
    Undelivered(1, In(0s, "First"));
    Undelivered(2, In(0s, "Second"));
    LaunchBoundByPermissions();
    ASSERT_TRUE(Eventually([this] { return server.Held() == 2; }));

    // Nothing can be taken off the schedule now, though the notifier still reads it.
    permissions(schedule, std::filesystem::perms(0555));
    server.AnswerWith(Answer::AtOnce);
    server.LetGo();
    std::this_thread::sleep_for(kPastTheFirstRetry);
    EXPECT_THAT(notifiers.Running(), SizeIs(1));
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Scheduled);
    EXPECT_THAT(server.Shown(), ElementsAre("First", "Second"));

    permissions(schedule, std::filesystem::perms::owner_all);
    EXPECT_TRUE(Eventually([this] {
        return notifications.Status(1) == NotificationStatus::Delivered &&
               notifications.Status(2) == NotificationStatus::Delivered;
    }));
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("First", "Second"));
}

TEST_F(NotifyingAScriptedServer, AServerThatDoesNotSayWhatItReadsIsShownThePlainText) {
    server.AnswerWith(Answer::Mute);
    notifications.Schedule(1, In(0s, "Fish & chips <3"));
    EXPECT_TRUE(Eventually([this] { return notifications.Status(1) == NotificationStatus::Delivered; }));
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Fish & chips <3"));
}

TEST_F(Notifying, WithoutAServerNothingCountsAsDeliveredUntilOneComes) {
    notifications.Schedule(1, In(0s, "Seen at last"));
    ASSERT_TRUE(
        Eventually([this] { return exists(schedule / "1.pending") && !notifiers.Running().empty(); }));
    std::this_thread::sleep_for(1s);  // Time for the notifier to find no server.
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Scheduled);

    const support::ScriptedNotificationServer server;
    EXPECT_TRUE(Eventually([this] { return notifications.Status(1) == NotificationStatus::Delivered; }));
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Seen at last"));
}

TEST_F(Notifying, TheNotifierRecordsOnlyAnEntryThatTheGameLeftAsItWasHandedOver) {
    NotificationSchedule disk(schedule);
    const auto handOverThreeAndChangeTwo = [&] {
        for (const int id : {1, 2, 3}) {
            disk.Put({.id = id, .channel = {}, .notification = In(0s, "Response Needed.")});
        }
        auto handedOver = disk.Pending();
        disk.Remove(2);
        disk.Put({.id = 3, .channel = {}, .notification = In(1h, "Replacement")});
        return handedOver;
    };
    const auto statuses = [this] {
        std::vector<NotificationStatus> all;
        for (const int id : {1, 2, 3}) {
            all.push_back(notifications.Status(id));
        }
        return all;
    };
    using enum NotificationStatus;

    for (const NotificationSchedule::Entry& entry : handOverThreeAndChangeTwo()) {
        disk.MarkDelivered(entry);
    }
    EXPECT_THAT(statuses(), ElementsAre(Delivered, Unknown, Scheduled));
    for (const NotificationSchedule::Entry& entry : handOverThreeAndChangeTwo()) {
        disk.Drop(entry);
    }
    EXPECT_THAT(statuses(), ElementsAre(Unknown, Unknown, Scheduled));
    EXPECT_EQ(notifications.Pending().at(3).text, "Replacement");
}

TEST_F(Notifying, ADeliveryThatCannotBeRecordedIsTakenOffTheScheduleAllTheSameAndLogged) {
    NotificationSchedule disk(schedule);
    disk.Put({.id = 1, .channel = {}, .notification = In(0s, "Response Needed.")});
    NoRoomForANewFile();

    disk.MarkDelivered(disk.Pending().at(0));
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Unknown);
    EXPECT_THAT(log.complaints, ElementsAre(AllOf(HasSubstr("1.pending"), HasSubstr("new"))));
}

TEST_F(Notifying, ChangesAreWrittenInTheOrderAskedBeforeTheGameEnds) {
    Undelivered(1, In(48h, "Cancelled"));
    Undelivered(2, In(48h, "Replaced"));
    {
        Notifications game(schedule, {});
        game.Cancel(1);
        game.Schedule(2, In(24h, "Sooner"));
        game.Schedule(3, In(48h, "Cancelled at once"));
        game.Cancel(3);
        game.Schedule(4, In(48h, "Cancelled"));
        game.Cancel(4);
        game.Schedule(4, In(72h, "Scheduled again"));
        for (int id = 5; id < 10; ++id) {
            game.Schedule(id, In(48h, "Response Needed."));
        }
        EXPECT_THAT(game.Pending(), ElementsAre(Key(2), Key(4), Key(5), Key(6), Key(7), Key(8), Key(9)));
    }
    // Read by another, which knows only what is on disk.
    const auto written = notifications.Pending();
    ASSERT_THAT(written, ElementsAre(Key(2), Key(4), Key(5), Key(6), Key(7), Key(8), Key(9)));
    EXPECT_EQ(written.at(2).text, "Sooner");
    EXPECT_EQ(written.at(4).text, "Scheduled again");
    for (const int cancelled : {1, 3}) {
        EXPECT_EQ(notifications.Status(cancelled), NotificationStatus::Unknown) << cancelled;
    }
    EXPECT_THAT(log.complaints, IsEmpty());
}

TEST_F(Notifying, AStalledDiskHoldsUpClosingNoLongerThanItsPatience) {
    constexpr auto kPatienceAtClosing = 2s;
    constexpr auto kMargin = 1s;
    Undelivered(1, In(48h, "Later"));
    auto holder = HoldTheFolder();
    ASSERT_EQ(holder.FirstLine(), "Held");

    auto game = std::make_optional<Notifications>(schedule, std::filesystem::path());
    game->Schedule(2, In(48h, "Under way"));
    game->Schedule(3, In(48h, "Given up"));
    const auto closing = std::chrono::steady_clock::now();
    game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, kPatienceAtClosing + kMargin);
    // The change under way is not among those given up.
    EXPECT_THAT(log.complaints, ElementsAre(HasSubstr("Gave up 1 changes")));

    // The write under way is finished once the disk lets it, by a thread that outlived its object.
    holder.Kill();
    EXPECT_TRUE(Eventually([this] { return exists(schedule / "2.pending"); }));
    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(1), Key(2)));
}

TEST_F(Notifying, ClosingWithOnlyAChangeUnderWayGivesNoneUp) {
    Undelivered(1, In(48h, "Later"));
    auto holder = HoldTheFolder();
    ASSERT_EQ(holder.FirstLine(), "Held");

    auto game = std::make_optional<Notifications>(schedule, std::filesystem::path());
    game->Schedule(2, In(48h, "Under way"));
    game.reset();
    EXPECT_THAT(log.complaints, ElementsAre(HasSubstr("Left a change to the notifications to be finished")));

    holder.Kill();
    EXPECT_TRUE(Eventually([this] { return exists(schedule / "2.pending"); }));
    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(1), Key(2)));
}

TEST_F(Notifying, AFolderNamedLikeANotificationIsMovedOutOfTheWay) {
    create_directories(schedule / "22.pending");
    support::WriteFile(schedule / "22.pending/kept", "Kept");

    Notifications(schedule, {}).Schedule(22, In(48h, "Response Needed."));
    EXPECT_EQ(notifications.Status(22), NotificationStatus::Scheduled);
    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(22)));
    ASSERT_THAT(log.complaints, ElementsAre(HasSubstr("22.pending")));
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(schedule)) {
        kept = kept || support::ReadFile(entry.path() / "22.pending/kept") == "Kept";
    }
    EXPECT_TRUE(kept);
}

TEST_F(Notifying, TheNextWriteSweepsAwayWhatAKilledWriterLeftButNotWhatOneIsWriting) {
    Undelivered(1, In(48h, "Later"));
    support::WriteFile(schedule / "new/abandoned", "1 0 3");
    support::WriteFile(schedule / "new/unfinished", "1 0 3");
    const posix::Descriptor writing(open((schedule / "new/unfinished").c_str(), O_RDONLY | O_CLOEXEC),
                                    "open");
    ASSERT_EQ(flock(writing.Get(), LOCK_EX), 0);

    Undelivered(2, In(48h, "Later"));
    EXPECT_FALSE(exists(schedule / "new/abandoned"));
    EXPECT_TRUE(exists(schedule / "new/unfinished"));
    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(1), Key(2)));
}

TEST_F(NotifyingAScriptedServer, ANotifierThatIsLeavingStrandsNothing) {
    for (int round = 0; round < 100; ++round) {
        notifications.Schedule(1, In(48h, "Later"));
        notifications.Cancel(1);
        std::this_thread::sleep_for(round * 5us);
        notifications.Schedule(2, In(0s, "Now"));
        ASSERT_TRUE(Eventually([this] { return notifications.Status(2) != NotificationStatus::Scheduled; }));
    }
    EXPECT_TRUE(NotifierLeaves());
}

TEST_F(Notifying, TheScheduleKeepsAnyTextAndPassesOverABrokenFile) {
    const Notification written = In(2h, "\"Zoë\"\n\\ ");
    Undelivered(30, written);
    Undelivered(31, written);
    std::filesystem::resize_file(schedule / "31.pending", file_size(schedule / "31.pending") - 2);

    const auto pending = notifications.Pending();
    ASSERT_THAT(pending, ElementsAre(Key(30)));
    EXPECT_EQ(pending.at(30).text, written.text);
    EXPECT_EQ(pending.at(30).fireTime, written.fireTime);
    EXPECT_NEAR(pending.at(30).color.g, written.color.g, 1e-5);
    EXPECT_THAT(notifiers.Running(), IsEmpty());
}

TEST_F(Notifying, AMissingProgramOrFolderIsOnlyLogged) {
    Notifications(schedule, folder / "no-program").Schedule(1, In(1h, "Later"));
    Notifications("/dev/null/no-folder", TOLVANE_NOTIFIER).Schedule(1, In(1h, "Later"));
    EXPECT_THAT(log.complaints, ElementsAre(HasSubstr("no-program"), HasSubstr("no-folder")));
}

}  // namespace
}  // namespace engine
