#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/settings_store.h"
#include "runtime/core/story.h"
#include "shell/driver/character.h"
#include "shell/driver/dialog.h"
#include "tests/play/route.h"
#include "tests/support/temporary_folder.h"

namespace play {

/// What the chat is handed when `story` enters that passage.
shell::Dialogs DialogsOf(Vantle::Story& story, const std::string& passage,
                         const shell::CharactersAsset& cast);

/// Plays the chapters in every way that a player can, with the shell's own directives but without a window.
/// It has a save of its own, so no game may be running while it lives.
class Walk {
public:
    using Names = std::set<std::string>;

    struct Passage {
        std::string chapter;
        std::string name;
        shell::Dialogs dialogs;
        /// What is tested here or anywhere further on. All else is forgotten, or the states would not end.
        Names parameters{};
        Names pathEntries{};
    };

    /// All that decides how the game goes on from the top of a passage. Its names are in lower case.
    struct State {
        const Passage* passage;
        std::map<std::string, int> parameters{};  ///< Those that are not 0.
        Names path{};

        bool operator<(const State& other) const;
    };

    /// The `watched` parameters are remembered up to the top of every chapter, tested or not.
    explicit Walk(const Names& watched = {});

    /// Every state that can be reached from a new game.
    std::vector<State> Everywhere();
    /// A step that some player can take into a passage: from where, by which reply (none where one chapter
    /// hands over to the next), and into which state.
    struct Way {
        State from;
        std::string reply;
        State to;
    };
    /// Every way into the passages of that name, from every state that can be reached.
    std::vector<Way> WaysInto(std::string_view passage);
    /// The same for several names at once, in a single search.
    std::vector<Way> WaysInto(const Names& passages);
    /// The lines and replies that `state` shows, in order, each as the story writes it.
    std::vector<std::string> Shown(const State& state);

    /// From a new game, the shortest way to each of these passages in turn. Throws if there is none.
    Route Through(const std::vector<std::string_view>& passages);

    const std::deque<Passage>& passages() const { return _passages; }
    /// The passages in which a player has been left with no reply, no chapter to load and no game over.
    const Names& deadEnds() const { return _deadEnds; }

private:
    struct Step {
        State state;
        Turn turn;  ///< Empty where one chapter hands over to the next.
    };

    /// How a state was first reached.
    struct Visit {
        const State* from = nullptr;
        Turn turn;
    };
    using Visits = std::map<State, Visit>;

    void readChapter(Vantle::Story& story);
    void markWhatIsTestedAhead();
    const Passage* leadsTo(const Passage& from, const shell::Dialog& dialog) const;
    Visits search(const State& start, std::string_view goal);
    std::vector<Step> stepsFrom(const State& state);
    void load(const State& state);
    State savedAt(const Passage& passage) const;

    support::TemporaryFolder _folder;
    engine::SettingsStore _store{_folder / "save.db"};
    engine::ManualClock _clock;
    engine::World _world{_clock};
    shell::CharactersAsset _cast{{{"Narrator"}}};

    std::deque<Passage> _passages;
    std::map<std::pair<std::string, std::string>, Passage*> _byName;
    std::map<std::string, Passage*> _chapterStarts;  ///< By class name in lower case.
    const Passage* _newGame = nullptr;
    Names _deadEnds;
};

}  // namespace play
