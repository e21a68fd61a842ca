#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fstream>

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

    support::CapturedLog log;
    support::TemporaryFolder folder;
    support::PrivateBus bus;
    support::DetachedProcesses notifiers;
    const std::filesystem::path schedule = folder / "notifications";
    Notifications notifications{schedule, TOLVANE_NOTIFIER};
    Notifications undelivered{schedule, {}};
};

class NotifyingADesktop : public Notifying {
protected:
    support::VirtualDisplay display;
    support::NotificationServer server;
};

TEST_F(NotifyingADesktop, WhatAClosedGameScheduledAppearsOnceUnlessCancelledOrReplaced) {
    const auto play = [this] {
        notifications.RegisterChannel({"story", "Tolvane Notifications", 2, "Generic notifications"});
        // Written before any notifier runs, so that a slow machine cannot deliver them first.
        undelivered.Schedule(1, In(0s, "Replaced"));
        undelivered.Schedule(2, In(0s, "Cancelled"));
        notifications.Cancel(2);
        notifications.Schedule(1, In(500ms, "Sam, <you> & me?"));
        notifications.Schedule(3, In(700ms, "Response Needed."));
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
    EXPECT_THAT(notifiers.Running(), SizeIs(1));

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
    notifications.Resume();
    EXPECT_THAT(notifiers.Running(), IsEmpty());

    notifications.Schedule(1, In(48h, "Later"));
    notifiers.KillAll();
    undelivered.Schedule(1, In(-1h, "Missed"));
    notifications.Resume();
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Missed"));
}

TEST_F(NotifyingADesktop, AFifoInTheFolderHoldsUpNeitherTheGameNorTheNotifier) {
    create_directories(schedule);
    ASSERT_EQ(mkfifo((schedule / "40.pending").c_str(), S_IRUSR | S_IWUSR), 0);
    // As a launch does, in a process of its own, so that a wait fails the test instead of stalling it.
    const auto launch = [this] {
        notifications.Resume();
        notifications.Schedule(41, In(0s, "Through"));
    };
    ASSERT_EQ(support::ChildProcess::Fork(launch).Wait(), 0);

    EXPECT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Through"));
}

TEST_F(NotifyingADesktop, ALinkInTheFolderIsNeitherReadNorWrittenThrough) {
    undelivered.Schedule(5, In(0s, "Mine"));
    support::WriteFile(folder / "elsewhere", "Kept");
    create_symlink(folder / "elsewhere", schedule / "5.delivered");
    undelivered.Schedule(6, In(0s, "Not mine"));
    rename(schedule / "6.pending", folder / "6.pending");
    create_symlink(folder / "6.pending", schedule / "6.pending");

    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(5)));
    EXPECT_EQ(notifications.Status(6), NotificationStatus::Unknown);
    notifications.Resume();
    ASSERT_TRUE(NotifierLeaves());
    EXPECT_THAT(server.Shown(), ElementsAre("Mine"));
    EXPECT_EQ(notifications.Status(5), NotificationStatus::Delivered);
    EXPECT_FALSE(is_symlink(schedule / "5.delivered"));
    EXPECT_EQ(support::ReadFile(folder / "elsewhere"), "Kept");
}

TEST_F(NotifyingADesktop, AHugeFileNamedLikeANotificationIsLeftAloneAndHoldsUpNothing) {
    PutAHugeFile(schedule / "57.pending");
    undelivered.Schedule(58, In(0s, "Delivered"));
    undelivered.Schedule(59, In(48h, "Later"));

    // As the game does at its launch, which may read no more than the notifications take.
    ForgetPeakMemory();
    const long long readBefore = Figure("self", "io", "rchar");
    const long long memoryBefore = Figure("self", "status", "VmRSS");
    EXPECT_THAT(notifications.Pending(), ElementsAre(Key(58), Key(59)));
    notifications.Resume();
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

TEST_F(Notifying, AFolderNamedLikeANotificationIsMovedOutOfTheWay) {
    create_directories(schedule / "22.pending");
    support::WriteFile(schedule / "22.pending/kept", "Kept");

    notifications.Schedule(22, In(48h, "Response Needed."));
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
    undelivered.Schedule(1, In(48h, "Later"));
    support::WriteFile(schedule / "new/abandoned", "1 0 3");
    support::WriteFile(schedule / "new/unfinished", "1 0 3");
    const posix::Descriptor writing(open((schedule / "new/unfinished").c_str(), O_RDONLY | O_CLOEXEC),
                                    "open");
    ASSERT_EQ(flock(writing.Get(), LOCK_EX), 0);

    undelivered.Schedule(2, In(48h, "Later"));
    EXPECT_FALSE(exists(schedule / "new/abandoned"));
    EXPECT_TRUE(exists(schedule / "new/unfinished"));
    EXPECT_THAT(undelivered.Pending(), ElementsAre(Key(1), Key(2)));
}

TEST_F(Notifying, ANotifierThatIsLeavingStrandsNothing) {
    for (int round = 0; round < 100; ++round) {
        notifications.Schedule(1, In(48h, "Later"));
        notifications.Cancel(1);
        std::this_thread::sleep_for(round * 5us);
        notifications.Schedule(2, In(0s, "Now"));
        ASSERT_TRUE(Eventually([this] { return notifications.Status(2) != NotificationStatus::Scheduled; }));
    }
    EXPECT_TRUE(NotifierLeaves());
}

TEST_F(Notifying, WithoutAServerNothingCountsAsDelivered) {
    notifications.Schedule(1, In(0s, "Unseen"));
    EXPECT_TRUE(NotifierLeaves());
    EXPECT_EQ(notifications.Status(1), NotificationStatus::Unknown);
}

TEST_F(Notifying, TheScheduleKeepsAnyTextAndPassesOverABrokenFile) {
    const Notification written = In(2h, "\"Zoë\"\n\\ ");
    undelivered.Schedule(30, written);
    undelivered.Schedule(31, written);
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
