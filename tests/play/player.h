#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/game.h"
#include "stories/script/script.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

namespace play {

using Texts = std::vector<std::string>;

/// Plays the real game as a player does: by waiting, reading the screen and tapping it. Only the clock is
/// not real. Whatever cannot be done, such as tapping a button that is not there, throws.
class Player {
public:
    Player();
    ~Player();

    /// Puts small stories in place of the shipped chapters. Each begins at its first passage, and is
    /// known to "LoadChapter" as Chapter1, Chapter2 and so on.
    void UseChapters(std::vector<stories::Scene> chapters);

    // Starting and stopping.

    /// Starts the program, which shows its first scene.
    void Launch();
    /// Ends it as a kill would: what the last frame or tap left is all that stays.
    void Quit() { _game.reset(); }
    /// Launches if need be, and gets through the terms and the splashes.
    void ReachMainMenu();
    /// Each of these returns in the frame in which the story starts.
    void NewGame();
    void Continue();
    void Restart();
    void AwaitGameStart();
    /// Opens the side menu, and picks "PickChapter" or "PickSideStory" in the chooser.
    void PickStory(std::string_view choice);

    // Letting time pass.

    static constexpr double kFrame = 0.1;
    void Frame(double seconds = kFrame);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, double patience = 120);
    /// One frame, however much later the pending line is due.
    void SkipAhead();
    /// Skips ahead until there are replies, and returns them. Empty if the story has come to its end.
    Texts Replies();

    // Touching the screen.

    /// Waits for the replies, turns the carousel to this one, and taps it.
    void Choose(std::string_view reply);
    void ChooseAt(std::size_t position);
    /// Waits for a control of that name to be shown, and taps it.
    void Tap(std::string_view name);
    void Tap(const engine::ui::Item& item);
    /// In canvas units.
    void TapAt(float x, float y);
    void Drag(float x, float fromY, float toY);
    void PressKey(char letter);

    // Reading the screen, the save and the log.

    /// The item of that name that is shown, if any is.
    engine::ui::Item Shown(std::string_view name) const;
    engine::ui::Item Find(std::string_view name) const { return screen().Find(name); }
    /// The replies that are on offer at this moment.
    Texts OfferedReplies() const;
    /// The words of the bubbles that are in or near the view of "MainWindow" or "PopupWindow".
    Texts Bubbles(std::string_view window = "MainWindow") const;
    /// The same, each bubble as "caption: words" if it has a caption.
    Texts CaptionedBubbles(std::string_view window = "MainWindow") const;
    /// The saved chat, each record as "speaker: text".
    Texts History() const;
    int Parameter(std::string_view name) const { return game().store.GetInt(name); }
    std::string Saved(std::string_view key) const { return game().store.GetString(key); }
    std::optional<engine::Instant> DueTime() const;
    long TimesLogged(std::string_view line) const;

    game::Game& game() const { return *_game; }
    engine::ui::Item screen() const { return _game->window.canvas(); }

private:
    support::TemporaryFolder _dataFolder;
    support::ScopedVariable _sound{"SDL_AUDIODRIVER", "dummy"};

public:
    /// Takes effect at the next launch. It starts no notifier and knows no address.
    game::Settings settings;
    engine::ManualClock clock;
    Texts log;     ///< Every line, of whatever level.
    Texts errors;  ///< The errors among them.

private:
    std::vector<engine::ui::Item> offeredButtons() const;
    Texts bubbles(std::string_view window, bool captioned) const;

    engine::LogSink _sink;
    std::unique_ptr<game::Game> _game;
    int _gameStarts = 0;
};

}  // namespace play
