// The notifications that a reply touches, on a real folder, as the game changes them in the tap's callback.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "bench/spread.h"
#include "engine/notify/notifications.h"
#include "tests/support/temporary_folder.h"

namespace {

/// What the chat cancels when a reply is chosen, and what it schedules when the next replies wait.
constexpr std::array kReminders{1, 11, 21, 2, 12, 22, 32, 42};
constexpr std::array kResponseNeeded{2, 12, 22, 32, 42};

/// A reply taken, and the next replies offered: every reminder cancelled and those of a waiting reply
/// scheduled again, each written through to the disk.
void ReplyReschedulesItsReminders(benchmark::State& state) {
    support::TemporaryFolder folder;
    // Never delivered, so that no notifier runs beside it.
    engine::Notifications notifications(folder / "notifications", {});
    const auto later = std::chrono::system_clock::now() + std::chrono::hours(48);
    bench::Spread spread;
    for ([[maybe_unused]] auto iteration : state) {
        spread.Start();
        for (const int id : kReminders) {
            notifications.Cancel(id);
        }
        for (const int id : kResponseNeeded) {
            notifications.Schedule(id, {"Tolvane", "Response Needed.", engine::kBlack, later});
        }
        spread.Stop();
    }
    if (notifications.Pending().size() != kResponseNeeded.size()) {
        state.SkipWithError("A reminder was not written.");
    }
    spread.Report(state);
}

BENCHMARK(ReplyReschedulesItsReminders)->Unit(benchmark::kMicrosecond);

}  // namespace
