// The save on a real file, as the game commits it at the end of a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/spread.h"
#include "engine/store/settings_store.h"
#include "tests/support/temporary_folder.h"

namespace {

/// A game begins anew this often, so that a long run does not lengthen the history it measures.
constexpr int kCommitsInAGame = 200;
constexpr std::size_t kLineLength = 60;

/// A save whose history already holds `history` bytes.
struct SavedGame {
    explicit SavedGame(std::size_t history) {
        store.SetString("dialogs", std::string(history, 'x'));
        store.SetInt("lastdialogindex", 0);
        store.Commit();
    }

    support::TemporaryFolder folder;
    engine::SettingsStore store{folder / "save.db"};
};

/// One line more in the history and one integer changed, then the commit of the frame that shows it.
void SaveLine(benchmark::State& state) {
    const auto history = static_cast<std::size_t>(state.range(0));
    const std::string speaker = "@@Christina))";
    const std::string line = speaker + std::string(kLineLength - speaker.size(), 'y');
    bench::Spread spread;
    std::unique_ptr<SavedGame> game;
    int index = 0;

    for ([[maybe_unused]] auto iteration : state) {
        if (index % kCommitsInAGame == 0) {
            state.PauseTiming();
            game.reset();
            game = std::make_unique<SavedGame>(history);
            state.ResumeTiming();
        }
        spread.Start();
        game->store.AppendString("dialogs", line);
        game->store.SetInt("lastdialogindex", ++index);
        game->store.Commit();
        spread.Stop();
    }
    if (game->store.WriteFailure()) {
        state.SkipWithError("A commit failed.");
    }
    spread.Report(state);
}

BENCHMARK(SaveLine)->Arg(600)->Arg(150'000)->Unit(benchmark::kMicrosecond);

}  // namespace
