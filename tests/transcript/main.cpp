// transcript SEED [CHAPTER_TWO_SEED]
// transcript --side-story SEED
// Plays one whole game of the shipped chapters from an empty save to the countdown, or the side story to
// its end, and prints what a reader of it would have read, in order: each line with its speaker, the
// replies on offer and the one chosen, each game over and each new chapter.
//
// The choices follow from the seed, so a run can be played again. They lean towards the replies that a
// curious player picks: those that the story only offers because of something read earlier, and those
// that name something (a place, a person, a date). Such a player passes the first chapter's quiz now and
// then and fails it at other times, so both of Sam's roads are taken. From chapter two on, the choices
// follow CHAPTER_TWO_SEED if it is given, so one way through chapter one can be followed by many.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "tests/play/player.h"
#include "tests/play/walk.h"

namespace {

/// As in a whole game's test: twice what it takes to get from a game over back into the chat.
constexpr int kLongestIdling = 50;
constexpr int kOfferedOnlyAfterReading = 8;
constexpr int kNamesSomething = 3;
/// For each word of the reply that the lines since the last reply have used.
constexpr int kEchoesAWord = 4;
constexpr std::size_t kShortestWord = 4;
/// New lines read together beyond this many are from a restored chat, whose bubbles may be out of view.
/// Their captions are not read.
constexpr std::size_t kMostBubblesAtOnce = 3;

using Texts = play::Texts;

std::string Trimmed(std::string_view text) {
    return std::string(engine::Trim(text));
}

/// The replies of the chapters that a condition shows or hides.
std::set<std::string> ConditionalReplies() {
    std::set<std::string> replies;
    const play::Walk walk;
    for (const play::Walk::Passage& passage : walk.passages()) {
        for (const shell::DialogPtr& dialog : passage.dialogs) {
            const bool tested =
                std::ranges::any_of(dialog->pseudoCodes, [](const auto& code) { return code.Is("if"); });
            if (dialog->link && tested) {
                replies.insert(Trimmed(dialog->text));
            }
        }
    }
    return replies;
}

/// A capitalised word that does not begin the reply, or a number.
bool NamesSomething(std::string_view reply) {
    const std::string_view words = engine::Trim(reply);
    for (std::size_t at = 0; at < words.size(); ++at) {
        const auto letter = static_cast<unsigned char>(words[at]);
        const bool wordStarts = at == 0 || words[at - 1] == ' ';
        if (std::isdigit(letter) || (wordStarts && at > 0 && std::isupper(letter) &&
                                     words.substr(at, 2) != "I " && words.substr(at, 2) != "I'")) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char letter : text) {
        if (std::isalnum(static_cast<unsigned char>(letter)) || letter == '/') {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    std::erase_if(words, [](const std::string& word) { return word.size() < kShortestWord; });
    return words;
}

/// The words of the reply that are names or numbers, in lower case.
std::vector<std::string> Names(std::string_view reply) {
    std::vector<std::string> names;
    for (const std::string_view word : engine::Split(engine::Trim(reply), " ")) {
        const auto first = word.empty() ? '\0' : static_cast<unsigned char>(word.front());
        const bool isName = std::isupper(first) && word != "I" && !word.starts_with("I'");
        if (isName || std::ranges::any_of(word, [](char letter) {
                return std::isdigit(static_cast<unsigned char>(letter));
            })) {
            std::ranges::move(Words(word), std::back_inserter(names));
        }
    }
    return names;
}

class Reader {
public:
    Reader(int seed, std::optional<int> chapterTwoSeed) : _seed(seed), _chapterTwoSeed(chapterTwoSeed) {}

    void Play() {
        _player.ReachMainMenu();
        _player.NewGame();
        for (int idle = 0; !_player.Shown("Countdown");) {
            printNewLines();
            if (const Texts offered = _player.OfferedReplies(); !offered.empty()) {
                choose(offered);
                idle = 0;
            } else {
                const std::string before = where();
                _player.SkipAhead();
                idle = where() == before ? idle + 1 : 0;
            }
            if (!_player.errors.empty()) {
                throw std::runtime_error(_player.errors.front());
            }
            if (idle > kLongestIdling) {
                throw std::runtime_error("The game has stalled in " + _player.Saved("lastpassage"));
            }
        }
        printNewLines();
        std::printf("=== the end\n");
    }

    void PlaySideStory() {
        _player.NewGame();
        _player.PickStory("PickSideStory");
        std::printf("=== the side story\n");
        _shown = _player.History();
        for (Texts offered = _player.Replies(); !offered.empty(); offered = _player.Replies()) {
            printNewLines();
            choose(offered);
            if (!_player.errors.empty()) {
                throw std::runtime_error(_player.errors.front());
            }
        }
        printNewLines();
        std::printf("=== the end\n");
    }

private:
    std::string where() const {
        return _player.Saved("lastpassage") + "#" + std::to_string(_player.Parameter("lastdialogindex")) +
               "#" + std::to_string(_player.Parameter("currentstory")) + "#" +
               std::to_string(_player.History().size());
    }

    void printNewLines() {
        const int chapter = _player.Parameter("currentstory") + 1;
        const long gameOvers = _player.TimesLogged("[GameOverStats] Game Over Routine: Resetting...");
        const Texts history = _player.History();
        if (chapter != _chapter) {
            std::printf("=== chapter %d\n", chapter);
            _chapter = chapter;
        }
        if (gameOvers != _gameOvers) {
            std::printf("=== game over\n");
            _gameOvers = gameOvers;
        }
        // A game over or a new chapter takes the chat back: what it keeps has been printed already.
        std::size_t kept = 0;
        while (kept < history.size() && kept < _shown.size() && history[kept] == _shown[kept]) {
            ++kept;
        }
        if (kept < _shown.size()) {
            std::printf("=== the chat goes back to line %zu, in %s\n", kept,
                        _player.Saved("lastpassage").c_str());
        }
        const Texts bubbles =
            history.size() > kept && history.size() - kept <= kMostBubblesAtOnce ? shownBubbles() : Texts();
        for (std::size_t line = kept; line < history.size(); ++line) {
            std::printf("%s\n", history[line].c_str());
            printCaption(history[line], bubbles);
            std::ranges::move(Words(history[line]), std::back_inserter(_heardSinceReply));
        }
        _shown = history;
        std::fflush(stdout);
    }

    /// Where the bubble of a saved line bears another caption than its speaker's name, says which.
    static void printCaption(const std::string& record, const Texts& bubbles) {
        const std::size_t colon = record.find(": ");
        if (colon == std::string::npos || record.starts_with("player: ")) {
            return;
        }
        const std::string_view text = std::string_view(record).substr(colon + 2);
        // The newest bubble of these words, which is this line's.
        const auto bubble = std::find_if(bubbles.rbegin(), bubbles.rend(), [&](const std::string& shown) {
            return std::string_view(shown).ends_with(text);
        });
        if (bubble != bubbles.rend() && *bubble != record) {
            std::string caption = bubble->substr(0, bubble->size() - text.size());
            if (caption.ends_with(": ")) {
                caption.resize(caption.size() - 2);
            }
            std::printf("=== caption '%s'\n", caption.c_str());
        }
    }

    Texts shownBubbles() const {
        Texts bubbles = _player.CaptionedBubbles("PopupWindow");
        std::ranges::move(_player.CaptionedBubbles("MainWindow"), std::back_inserter(bubbles));
        return bubbles;
    }

    void choose(const Texts& offered) {
        int total = 0;
        std::vector<int> weights;
        for (const std::string& reply : offered) {
            const int weight = (_conditional.contains(Trimmed(reply)) ? kOfferedOnlyAfterReading : 1) *
                               (NamesSomething(reply) ? kNamesSomething : 1) *
                               (1 + kEchoesAWord * echoes(reply));
            weights.push_back(weight);
            total += weight;
        }
        const int seed = _chapter > 1 && _chapterTwoSeed ? *_chapterTwoSeed : _seed;
        engine::Random random(std::uint64_t(seed) << 32 | std::uint64_t(_repliesGiven++));
        int pick = random.Range(0, total);
        std::size_t chosen = 0;
        while (pick >= weights[chosen]) {
            pick -= weights[chosen++];
        }
        std::printf("--- in %s, offered:\n", _player.Saved("lastpassage").c_str());
        for (std::size_t reply = 0; reply < offered.size(); ++reply) {
            std::printf("%s %s\n", reply == chosen ? "  *" : "   ", Trimmed(offered[reply]).c_str());
        }
        std::fflush(stdout);
        _player.ChooseAt(chosen);
        _heardSinceReply.clear();
    }

    /// How many words of the reply the lines since the last one have used, such as an answer that SID
    /// has just given.
    int echoes(std::string_view reply) const {
        return static_cast<int>(std::ranges::count_if(Names(reply), [&](const std::string& word) {
            return std::ranges::find(_heardSinceReply, word) != _heardSinceReply.end();
        }));
    }

    int _seed;
    std::optional<int> _chapterTwoSeed;
    std::set<std::string> _conditional = ConditionalReplies();
    play::Player _player;
    int _repliesGiven = 0;
    int _chapter = 0;
    long _gameOvers = 0;
    Texts _shown;
    std::vector<std::string> _heardSinceReply;
};

}  // namespace

int main(int count, char** arguments) try {
    const bool sideStory = count == 3 && std::string_view(arguments[1]) == "--side-story";
    if (count < 2 || count > 3) {
        throw std::invalid_argument(
            "Usage: transcript SEED [CHAPTER_TWO_SEED] | transcript --side-story SEED");
    }
    if (sideStory) {
        Reader(std::stoi(arguments[2]), std::nullopt).PlaySideStory();
        return EXIT_SUCCESS;
    }
    Reader reader(std::stoi(arguments[1]),
                  count == 3 ? std::optional(std::stoi(arguments[2])) : std::nullopt);
    reader.Play();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
