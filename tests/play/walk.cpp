/*
 * Explores the story as a graph of states. The constructor turns each chapter's passages into
 * dialogs and carries the names that later passages test back to the earlier ones, so that a state
 * keeps just these. From there stepsFrom loads a state into the save, runs the passage's
 * directives on it and reads each following state back with savedAt; search repeats this breadth
 * first, and the public queries build on it. The save is scratch space that they share, so a state
 * has to be loaded before its passage is run.
 */
#include "tests/play/walk.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/core/text.h"
#include "game/settings.h"
#include "shell/directives/pseudo_code_analyzer.h"
#include "shell/driver/passage_dialogs.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace play {
namespace {

using shell::Dialog;
using shell::DialogPtr;
using shell::Prefs;
using shell::PseudoCode;

// Finds the first directive of that name. The pointer leads into the dialog's own list, so it
// lasts no longer than the dialog.
const PseudoCode* Directive(const Dialog& dialog, std::string_view keyword) {
    const auto found = std::ranges::find(dialog.pseudoCodes, keyword, &PseudoCode::function);
    return found == dialog.pseudoCodes.end() ? nullptr : &*found;
}

void RunSets(const Dialog& dialog) {
    for (const PseudoCode& code : dialog.pseudoCodes) {
        if (code.Is("set")) {
            shell::PseudoCodeAnalyzer::Set(*code.parameter);
        }
    }
}

void MarkWhatIsTested(Walk::Passage& passage) {
    for (const DialogPtr& dialog : passage.dialogs) {
        for (const PseudoCode& code : dialog->pseudoCodes) {
            if (!code.Is("if")) {
                continue;
            }
            const auto test = shell::Expression::Parse(*code.parameter, "=><");
            // This test asks about the path, so its operand is what must be remembered; for other
            // tests it is the parameter's name.
            if (test.name == "pathcontains") {
                passage.pathEntries.emplace(test.operand.value());
            } else {
                passage.parameters.emplace(test.name);
            }
        }
    }
}

/// Goes through a passage's dialogs as the chat shows them, each line running what it sets before the next is
/// tested. Each that shows is handed to `shown`, which returns false to stop there.
template <typename Shown>
void PlayAsShown(const shell::Dialogs& dialogs, Shown shown) {
    for (const DialogPtr& dialog : dialogs) {
        shell::PseudoCodeAnalyzer::ReadPseudoBefore(*dialog);
        if (!dialog->Show) {
            continue;
        }
        // What a reply sets must wait until the reply is taken; stepsFrom runs it then.
        if (!dialog->link) {
            RunSets(*dialog);
        }
        if (!shown(dialog)) {
            return;
        }
    }
}

/// Returns whether `names` grew.
bool Absorb(Walk::Names& names, const Walk::Names& more) {
    const std::size_t before = names.size();
    names.insert(more.begin(), more.end());
    return names.size() > before;
}

}  // namespace

// Passages compare by address, so the order of states says nothing about the order of the story.
// It only serves the map of visits.
bool Walk::State::operator<(const State& other) const {
    return std::tie(passage, parameters, path) < std::tie(other.passage, other.parameters, other.path);
}

Walk::Walk(const Names& watched) {
    _world.CreateObject("Saves").AddComponent<shell::PlayerPrefManager>(_store);
    for (const auto& makeChapter : game::Settings::Shipped({}).chapters) {
        readChapter(*makeChapter());
    }
    // Has to come before the marking, which carries these names back to the passages that lead to
    // a chapter's start.
    for (const auto& [chapter, start] : _chapterStarts) {
        Absorb(start->parameters, watched);
    }
    markWhatIsTestedAhead();
}

void Walk::readChapter(Vantle::Story& story) {
    const std::string chapter(story.ClassName());
    for (const Vantle::PassagePtr& written : story.Passages) {
        // A deque keeps its elements in place as it grows, so the pointers held by the indexes and
        // the states stay valid.
        Passage& passage = _passages.emplace_back(Passage{chapter, written->Name, {}});
        passage.dialogs = DialogsOf(story, passage.name, _cast);
        MarkWhatIsTested(passage);
        _byName[{chapter, passage.name}] = &passage;
    }
    Passage* const start = _byName.at({chapter, story.StartPassage});
    _chapterStarts[engine::ToLower(chapter)] = start;
    // The first chapter read is where a new game begins.
    _newGame = _newGame ? _newGame : start;
}

void Walk::markWhatIsTestedAhead() {
    // Repeats until a whole round adds nothing, since passages may lead in circles; the sets only
    // grow, so it ends. Going from last to first saves rounds: where A leads to B and B to C, in
    // that order, a name tested in C reaches both B and A in one round.
    for (bool grew = true; std::exchange(grew, false);) {
        std::for_each(_passages.rbegin(), _passages.rend(), [&](Passage& passage) {
            for (const DialogPtr& dialog : passage.dialogs) {
                if (const Passage* next = leadsTo(passage, *dialog)) {
                    grew |= Absorb(passage.parameters, next->parameters);
                    grew |= Absorb(passage.pathEntries, next->pathEntries);
                }
            }
        });
    }
}

/// Nowhere for an ordinary line, for a game over, and for a chapter that is not out yet.
const Walk::Passage* Walk::leadsTo(const Passage& from, const Dialog& dialog) const {
    if (const PseudoCode* load = Directive(dialog, "loadchapter")) {
        const auto start = _chapterStarts.find(load->parameter.value());
        return start == _chapterStarts.end() ? nullptr : start->second;
    }
    if (!dialog.link || Directive(dialog, "gameover")) {
        return nullptr;
    }
    // Looked up within the same chapter, so equal passage names in different chapters don't mix.
    const auto target = _byName.find({from.chapter, dialog.link->PassageName});
    if (target == _byName.end()) {
        throw std::runtime_error(from.name + " leads to " + dialog.link->PassageName + ", which is missing.");
    }
    return target->second;
}

std::vector<Walk::State> Walk::Everywhere() {
    const Visits visits = search({_newGame}, {});
    std::vector<State> states;
    states.reserve(visits.size());
    for (const auto& [state, visit] : visits) {
        states.push_back(state);
    }
    return states;
}

std::vector<Walk::Way> Walk::WaysInto(std::string_view passage) {
    return WaysInto(Names{std::string(passage)});
}

std::vector<Walk::Way> Walk::WaysInto(const Names& passages) {
    std::vector<Way> ways;
    for (const State& state : Everywhere()) {
        // The steps are worked out afresh for each state, because a search keeps only the first
        // way into a state, not the others.
        for (Step& step : stepsFrom(state)) {
            if (passages.contains(step.state.passage->name)) {
                std::string reply = step.turn.offered.empty() ? "" : step.turn.offered.at(step.turn.chosen);
                ways.push_back({state, std::move(reply), std::move(step.state)});
            }
        }
    }
    return ways;
}

std::vector<std::string> Walk::Shown(const State& state) {
    load(state);
    std::vector<std::string> shown;
    // Unlike stepsFrom, this goes on past a chapter load or a game over, so the lines after one
    // are listed too.
    PlayAsShown(state.passage->dialogs, [&shown](const DialogPtr& dialog) {
        if (dialog->link) {
            shown.push_back("> " + dialog->text);
        } else if (!dialog->text.empty()) {
            shown.push_back(dialog->text);
        }
        return true;
    });
    return shown;
}

Route Walk::Through(const std::vector<std::string_view>& passages) {
    Route route;
    State here{_newGame};
    for (const std::string_view goal : passages) {
        const Visits visits = search(here, goal);
        const auto arrival =
            std::ranges::find(visits, goal, [](const auto& visit) { return visit.first.passage->name; });
        if (arrival == visits.end()) {
            throw std::runtime_error("No way leads from " + here.passage->name + " to " + std::string(goal));
        }
        const auto legStart = std::ssize(route);
        // Follows the visits back from the arrival to the start of this leg, whose `from` is null.
        // Inserting each turn at the leg's start puts them right again: r3, r2, r1 end up as r1,
        // r2, r3. Handovers between chapters are left out, as the player chooses nothing there.
        for (const Visit* visit = &arrival->second; visit->from; visit = &visits.at(*visit->from)) {
            if (!visit->turn.offered.empty()) {
                route.insert(route.begin() + legStart, visit->turn);
            }
        }
        here = arrival->first;
    }
    return route;
}

/// Breadth first, until the passage `goal` is reached or nothing new is.
Walk::Visits Walk::search(const State& start, std::string_view goal) {
    // The queue and the visits point at the map's own keys, which stay in place while it grows and
    // when it is returned.
    Visits visits{{start, {}}};
    for (std::deque ahead{&visits.begin()->first}; !ahead.empty(); ahead.pop_front()) {
        for (auto& [state, turn] : stepsFrom(*ahead.front())) {
            // Has no effect on a state that is already there, so the first visit stands, and that
            // is the shortest way.
            const auto [visit, isNew] =
                visits.emplace(std::move(state), Visit{ahead.front(), std::move(turn)});
            if (visit->first.passage->name == goal) {
                return visits;
            }
            if (isNew) {
                ahead.push_back(&visit->first);
            }
        }
    }
    return visits;
}

std::vector<Walk::Step> Walk::stepsFrom(const State& state) {
    const Passage& passage = *state.passage;
    load(state);
    shell::Dialogs replies;
    Turn turn;
    DialogPtr ending;
    PlayAsShown(passage.dialogs, [&](const DialogPtr& dialog) {
        if (dialog->link) {
            replies.push_back(dialog);
            turn.offered.push_back(dialog->text);
        } else if (Directive(*dialog, "loadchapter") || Directive(*dialog, "gameover")) {
            ending = dialog;
        }
        return !ending;
    });
    // An ending outranks the replies gathered before it: they are dropped, and the passage has one
    // step without a turn, or none. It is no dead end either way.
    if (ending) {
        const Passage* next = leadsTo(passage, *ending);
        return next ? std::vector{Step{savedAt(*next), {}}} : std::vector<Step>();
    }
    if (replies.empty()) {
        _deadEnds.insert(passage.name);
    }

    // Each reply starts from this state, after the lines have run, so that what one reply sets is
    // not seen by the next.
    const State afterLines = savedAt(passage);
    std::vector<Step> steps;
    for (const DialogPtr& reply : replies) {
        load(afterLines);
        RunSets(*reply);
        if (const Passage* next = leadsTo(passage, *reply)) {
            steps.push_back({savedAt(*next), turn});
        }
        // Counts the replies that lead nowhere too, to match `offered`: if the first of three is a
        // game over, the steps carry 1 and 2.
        ++turn.chosen;
    }
    return steps;
}

// Replaces the whole save, so nothing of the state loaded before remains. The passage's own name
// is added to the path here, because savedAt reads the state for the next passage before that one
// is entered.
void Walk::load(const State& state) {
    _store.DeleteAll();
    for (const auto& [name, value] : state.parameters) {
        Prefs().SetInt(name, value);
    }
    for (const std::string& entry : state.path) {
        Prefs().AddPath(entry);
    }
    Prefs().AddPath(state.passage->name);
}

/// As much of the save as still matters in `passage`.
Walk::State Walk::savedAt(const Passage& passage) const {
    State state{&passage};
    for (const std::string& name : passage.parameters) {
        // A 0 is left out, so that a parameter set to 0 and one never set make the same state.
        if (const int value = Prefs().GetInt(name); value != 0) {
            state.parameters[name] = value;
        }
    }
    const std::string path = engine::ToLower(Prefs().GetString(shell::keys::kPath));
    for (const std::string_view entry : engine::Split(path, "/")) {
        if (passage.pathEntries.contains(std::string(entry))) {
            // A set forgets order and repeats: of a path a/b/a, at most a and b remain.
            state.path.emplace(entry);
        }
    }
    return state;
}

shell::Dialogs DialogsOf(Vantle::Story& story, const std::string& passage,
                         const shell::CharactersAsset& cast) {
    // This really enters the passage and leaves the story standing there.
    story.GoTo(passage);
    shell::PassageDialogs dialogs(cast);
    for (const Vantle::OutputPtr& output : story.Output()) {
        dialogs.DisplayOutput(output);
    }
    return dialogs.Take();
}

}  // namespace play
