#pragma once

#include <string>
#include <vector>

#include "tests/play/player.h"

namespace play {

/// All that a save says of the player's way through the story, on one line: their place, the history,
/// the path, the gauges' switches and the story parameters. It holds nothing that depends on the time.
std::string ProgressIn(const engine::SettingsStore& save);

/// A game of the shipped chapters, played to the countdown a step at a time. Each reply follows from the
/// seed and from the number of replies before it, so another run can take the game up at any moment.
class Playthrough {
public:
    struct Moment {
        std::string progress;
        int repliesGiven;
    };

    /// Continues the player's saved game, or else begins a new one.
    Playthrough(Player& player, int seed, int repliesGiven = 0);

    bool IsOver() const { return bool(_player.Shown("Countdown")); }
    /// Gives a reply or plays a frame. Throws if the game has stalled.
    void Step();
    void Finish();

    /// The states that the save has been through, each different from the one before.
    const std::vector<Moment>& moments() const { return _moments; }
    /// Adds the present state to them, if it is new.
    void Note();

private:
    Player& _player;
    int _seed;
    int _repliesGiven;
    int _idleSteps = 0;
    std::vector<Moment> _moments;
};

}  // namespace play
