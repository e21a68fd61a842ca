// The save on a real file, as the game commits it at the end of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bench/spread.h"
#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "tests/support/child_process.h"
#include "tests/support/save_holder.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

/// Long enough for the log to fill several times over and be copied back while the game goes on,
/// and for the pieces of the longer history to outweigh its row and be written whole again.
constexpr int kCommits = 20'000;
constexpr std::size_t kLineLength = 60;
/// The log's size is looked at this often, outside the timed commits.
constexpr int kLogLookEvery = 50;
/// About the length of the history at the end of the longest game.
constexpr std::int64_t kWholeGameHistory = 3'400'000;

/// A line of the chat as the history keeps it, with its speaker's prefix.
std::string Line() {
    const std::string speaker = "@@Christina))";
    return speaker + std::string(kLineLength - speaker.size(), 'y');
}

/// A save whose history already holds `history` bytes.
struct SavedGame {
    explicit SavedGame(std::size_t history) {
        store.SetString("dialogs", std::string(history, 'x'));
        store.SetInt("lastdialogindex", 0);
        store.Commit();
    }

    /// One line more in the history and one integer changed, then the commit of the frame that shows it.
    void ShowLine(int index) {
        store.AppendString("dialogs", line);
        store.SetInt("lastdialogindex", index);
        store.Commit();
    }

    std::uintmax_t Size(const std::string& suffix) const {
        std::error_code missing;
        const auto size = fs::file_size(save.string() + suffix, missing);
        return missing ? 0 : size;
    }

    const std::string line = Line();
    support::TemporaryFolder folder;
    fs::path save = folder / "save.db";
    engine::SettingsStore store{save};
};

/// The commit of a line, through games long enough for the log to be copied back many times.
void SaveLine(benchmark::State& state) {
    const auto history = static_cast<std::size_t>(state.range(0));
    bench::Spread spread;
    SavedGame game(history);
    std::uintmax_t largestLog = 0;
    int index = 0;

    for ([[maybe_unused]] auto iteration : state) {
        spread.Start();
        game.ShowLine(++index);
        spread.Stop();
        if (index % kLogLookEvery == 0) {
            largestLog = std::max(largestLog, game.Size("-wal"));
        }
    }
    if (game.store.WriteFailure()) {
        state.SkipWithError("A commit failed.");
    }
    spread.Report(state);
    constexpr double kMegabyte = 1 << 20;
    state.counters["log_max_MB"] = static_cast<double>(largestLog) / kMegabyte;
    state.counters["file_MB"] = static_cast<double>(game.Size("")) / kMegabyte;
}

/// The same while a database tool holds the save, which the frame should not wait for.
void SaveLineWhileHeld(benchmark::State& state) {
    bench::Spread spread;
    SavedGame game(state.range(0));
    const support::SaveHolder holder(game.save);
    int index = 0;
    for ([[maybe_unused]] auto iteration : state) {
        spread.Start();
        game.ShowLine(++index);
        spread.Stop();
    }
    spread.Report(state);
}

/// A save that a newer build made, with a history as long as a whole game's, which this build leaves as
/// it is and plays beside without saving.
struct NewerSave {
    explicit NewerSave(std::size_t history) {
        {
            engine::SettingsStore store(save);
            store.SetString("dialogs", std::string(history, 'x'));
            store.Commit();
        }
        support::RunProgram({"sqlite3", save, "PRAGMA user_version = 4"});
    }

    support::TemporaryFolder folder;
    fs::path save = folder / "save.db";
    /// Each opening says that the save is left alone, which would drown the figures.
    engine::LogSink quiet{[](engine::LogLevel, std::string_view) {}};
};

/// The launch of the game on it, up to its first frame.
void OpenSaveOfNewerBuild(benchmark::State& state) {
    bench::Spread spread;
    const NewerSave newer(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        spread.Start();
        const engine::SettingsStore store(newer.save);
        spread.Stop();
    }
    spread.Report(state);
}

/// The commit of a frame beside it, once the pause after which a failed commit is retried has passed.
void CommitBesideSaveOfNewerBuild(benchmark::State& state) {
    bench::Spread spread;
    const NewerSave newer(state.range(0));
    engine::SettingsStore store(newer.save, std::chrono::milliseconds(0));
    int index = 0;
    for ([[maybe_unused]] auto iteration : state) {
        store.SetInt("lastdialogindex", ++index);
        spread.Start();
        store.Commit();
        spread.Stop();
    }
    spread.Report(state);
}

BENCHMARK(SaveLine)->Arg(600)->Arg(150'000)->Iterations(kCommits)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveLineWhileHeld)->Arg(600)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSaveOfNewerBuild)->Arg(kWholeGameHistory)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(CommitBesideSaveOfNewerBuild)
    ->Arg(kWholeGameHistory)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
