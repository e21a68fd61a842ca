/*
 * Plays the game through a Player, one reply or one skip ahead at a time, and records the save's
 * progress line whenever it changes. The constructor, Step and Finish all come through Note, which
 * compares a fresh line with the last recorded one; a new line is stored and sets the idle count
 * back to 0.
 */
#include "tests/play/playthrough.h"

#include <sstream>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "shell/persistence/game_over_stats_manager.h"

namespace play {
namespace {

/// Twice what it takes to get from a game over back into the chat.
constexpr int kLongestIdling = 50;

std::string Digest(const std::string& text) {
    return std::to_string(text.size()) + "#" + std::to_string(std::hash<std::string>()(text));
}

}  // namespace

std::string ProgressIn(const engine::SettingsStore& save) {
    std::ostringstream line;
    line << "story " << save.GetInt("currentstory") << ", '" << save.GetString("lastpassage") << "' line "
         << save.GetInt("lastdialogindex") << ", history " << Digest(save.GetString("dialogs")) << ", path "
         << Digest(save.GetString("path")) << ", gauges ";
    for (const std::string_view gauge : shell::GameOverStatsManager::vitals) {
        line << save.GetInt(std::string(gauge) + "activated");
    }
    const std::string names = save.GetString("tempkeys");
    for (const std::string_view name : engine::Split(names, "#")) {
        if (!name.empty()) {
            line << ", " << name << " " << save.GetInt(name) << " from "
                 << save.GetInt(std::string(name) + "@chapterstart");
        }
    }
    return line.str();
}

Playthrough::Playthrough(Player& player, int seed, int repliesGiven)
    : _player(player), _seed(seed), _repliesGiven(repliesGiven) {
    player.ReachMainMenu();
    Note();
    player.Shown("Continue") ? player.Continue() : player.NewGame();
    Note();
}

void Playthrough::Step() {
    if (const int offered = static_cast<int>(_player.OfferedReplies().size()); offered > 0) {
        // The seed fills the upper 32 bits and the reply's number the lower ones: seed 2 after 3
        // replies gives 8589934595. No generator is carried from step to step.
        engine::Random random(std::int64_t{_seed} << 32 | _repliesGiven++);
        _player.ChooseAt(random.Range(0, offered));
    } else {
        _player.SkipAhead();
    }
    Note();
    // Counted after Note, so a step that changes the save leaves 1 here, and the 50th unchanged
    // step in a row after it throws.
    if (++_idleSteps > kLongestIdling) {
        throw std::runtime_error("The game has stalled at " + _moments.back().progress);
    }
}

void Playthrough::Finish() {
    while (!IsOver()) {
        Step();
    }
}

void Playthrough::Note() {
    std::string progress = ProgressIn(_player.game().store);
    if (_moments.empty() || progress != _moments.back().progress) {
        _moments.push_back({std::move(progress), _repliesGiven});
        _idleSteps = 0;
    }
}

}  // namespace play
