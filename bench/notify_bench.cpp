// The notifications that a reply touches, on a real folder, as the game changes them in the tap's callback.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <optional>

#include "bench/spread.h"
#include "engine/notify/notifications.h"
#include "tests/support/temporary_folder.h"

namespace {

/// What the chat cancels when a reply is chosen, and what it schedules when the next replies wait.
constexpr std::array kReminders{1, 11, 21, 2, 12, 22, 32, 42};
constexpr std::array kResponseNeeded{2, 12, 22, 32, 42};

engine::Notification ResponseNeeded() {
    return {"Tolvane", "Response Needed.", engine::kBlack,
            std::chrono::system_clock::now() + std::chrono::hours(48)};
}

/// For comparison, the frame writing the schedule itself, each file through to the disk, as it did before
/// the writing had a thread of its own.
void ReplyRewritesTheScheduleInTheFrame(benchmark::State& state) {
    support::TemporaryFolder folder;
    engine::NotificationSchedule schedule(folder / "notifications");
    bench::Spread spread;
    for ([[maybe_unused]] auto iteration : state) {
        spread.Start();
        for (const int id : kReminders) {
            schedule.Remove(id);
        }
        for (const int id : kResponseNeeded) {
            schedule.Put({.id = id, .channel = {}, .notification = ResponseNeeded()});
        }
        spread.Stop();
    }
    if (schedule.Pending().size() != kResponseNeeded.size()) {
        state.SkipWithError("A reminder was not written.");
    }
    spread.Report(state);
}

/// A reply taken, and the next replies offered: every reminder cancelled and those of a waiting reply
/// scheduled again. The frame only asks; between replies, which come seconds apart, the writing is done.
void ReplyReschedulesItsReminders(benchmark::State& state) {
    support::TemporaryFolder folder;
    // Never delivered, so that no notifier runs beside it.
    std::optional<engine::Notifications> notifications(std::in_place, folder / "notifications", "");
    bench::Spread spread;
    for ([[maybe_unused]] auto iteration : state) {
        spread.Start();
        for (const int id : kReminders) {
            notifications->Cancel(id);
        }
        for (const int id : kResponseNeeded) {
            notifications->Schedule(id, ResponseNeeded());
        }
        spread.Stop();
        state.PauseTiming();
        // Closing waits for the writing.
        notifications.emplace(folder / "notifications", "");
        state.ResumeTiming();
    }
    if (notifications->Pending().size() != kResponseNeeded.size()) {
        state.SkipWithError("A reminder was not written.");
    }
    spread.Report(state);
}

// As many replies each: with its pauses, the second would otherwise be run until its few microseconds add up.
constexpr int kReplies = 100;
BENCHMARK(ReplyRewritesTheScheduleInTheFrame)->Unit(benchmark::kMicrosecond)->Iterations(kReplies);
BENCHMARK(ReplyReschedulesItsReminders)->Unit(benchmark::kMicrosecond)->Iterations(kReplies);

}  // namespace
