// The chat on the real scene, drawn by the software renderer as it is for a player.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <array>
#include <string_view>

#include "bench/spread.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"
#include "tests/play/player.h"

namespace {

using stories::Directive;
using stories::Line;

constexpr int kLongHistory = 2000;
constexpr double kFrameSeconds = 1.0 / 60;

struct Message {
    std::string_view speaker;
    std::string_view text;
};

constexpr std::array kConversation{
    Message{"Christina", "There's a light on in the tower, and I didn't leave it on."},
    Message{"SID", "The generator has been dry for eleven years. I would have noticed a delivery."},
    Message{"player", "Stay where you are."},
    Message{"System", "Signal strength =Falling"},
};

/// A player with a saved game, whose window is shown.
class Watcher : public play::Player {
public:
    /// The save holds `history` lines, with Heart and Suspicion pulsing, and `next` is still to come.
    Watcher(int history, std::vector<stories::Item> next) {
        UseChapters({{{1, "Tower", std::move(next)}}});
        ReachMainMenu();
        shell::PlayerPrefManager& prefs = shell::Prefs();
        prefs.SetInt(shell::keys::kStarted, 1);
        for (const std::string gauge : {"Heart", "Suspicion"}) {
            prefs.SetInt(gauge, 2);
            prefs.SetInt(gauge + std::string(shell::keys::kActivatedSuffix), 1);
        }
        for (int line = 0; line < history; ++line) {
            const auto& [speaker, text] = kConversation[line % kConversation.size()];
            prefs.AddDialog(speaker, text);
        }
        Frame();
    }

    /// Launches the game anew and presses Continue.
    void LogOn() {
        Launch();
        ReachMainMenu();
        QObject::connect(&window(), &QQuickWindow::frameSwapped, [this] { ++_framesDrawn; });
        window().show();
        Tap("Continue");
    }

    /// Logs on, and waits until nothing moves but the gauges.
    void OpenChat() {
        LogOn();
        AwaitGameStart();
        Wait(10);
        Draw();
    }

    /// Repaints what has changed now, rather than when Qt's timer would. False if nothing has.
    bool Draw() {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window(), &request);
        return std::exchange(_framesDrawn, 0) > 0;
    }

private:
    QQuickWindow& window() const { return game().window.native(); }

    int _framesDrawn = 0;
};

const std::vector kLongWait{Directive("@wait(100Hour)@"), Line("Christina: I'm back.")};

void ExpectDrawing(benchmark::State& state, Watcher& watcher) {
    if (!watcher.Draw()) {
        state.SkipWithError("A frame was not drawn.");
    }
}

/// The frame in which a line is due: its bubble is made, saved, and drawn with the whole view moving up.
void ShowLine(benchmark::State& state) {
    const auto history = static_cast<std::size_t>(state.range(0));
    const auto count = static_cast<std::size_t>(state.max_iterations);
    std::vector lines(count, Line("Christina: Then somebody has been buying fuel, and carrying it up."));
    lines.insert(lines.begin(), kLongWait.front());
    Watcher watcher(static_cast<int>(history), std::move(lines));
    watcher.OpenChat();
    watcher.SkipAhead();
    bench::Spread spread;

    for ([[maybe_unused]] auto iteration : state) {
        spread.Start();
        watcher.SkipAhead();
        ExpectDrawing(state, watcher);
        spread.Stop();
    }
    if (watcher.History().size() != history + count) {
        state.SkipWithError("A line was not shown.");
    }
    spread.Report(state);
}

/// One frame of waiting for a line.
void ChatFrame(benchmark::State& state) {
    Watcher watcher(static_cast<int>(state.range(0)), kLongWait);
    watcher.OpenChat();

    for ([[maybe_unused]] auto iteration : state) {
        watcher.Frame(kFrameSeconds);
        ExpectDrawing(state, watcher);
    }
}

/// The frames from the game's start until the saved chat has been drawn.
void RedrawHistory(benchmark::State& state) {
    Watcher watcher(static_cast<int>(state.range(0)), kLongWait);

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        watcher.LogOn();
        watcher.WaitUntil([&watcher] { return bool(watcher.Shown("Chat")); });
        watcher.Draw();
        state.ResumeTiming();

        watcher.AwaitGameStart();
        watcher.Frame();  // The chat fades in from nothing.
        ExpectDrawing(state, watcher);
    }
    if (watcher.Bubbles().empty()) {
        state.SkipWithError("The history was not drawn.");
    }
}

BENCHMARK(ShowLine)->Arg(10)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(ChatFrame)->Arg(10)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawHistory)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);

}  // namespace
