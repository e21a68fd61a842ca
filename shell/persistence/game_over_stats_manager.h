#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace shell {

class StoryManager;

/// Remembers the story parameters as each chapter begins, and goes back to them at a game over.
class GameOverStatsManager : public engine::Component {
public:
    static constexpr std::array<std::string_view, 4> vitals{"heart", "suspicion", "mindset", "steps"};

    StoryManager* storyManager = nullptr;
    /// Follows a parameter's name in the key of its snapshot.
    std::string sufix;

    /// Forgets the lists of an earlier game.
    void NewGame();
    /// Loads the lists from the store.
    void Initialize();
    /// Notes that a directive has set this parameter.
    void AddNewKey(std::string_view name);
    /// Takes the snapshot with which a chapter begins.
    void Victory();
    /// Wipes the store and rebuilds it from the snapshot.
    void GameOver();

private:
    std::vector<std::string> keysStartChapter;  ///< Those with a snapshot; a name may repeat.
    std::vector<std::string> keysToStore;       ///< Those set so far in this game.
};

}  // namespace shell
