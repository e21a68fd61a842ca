// The shipped chapters from an empty save to the countdown: unbroken, restarted and killed.
#include <csignal>
#include <map>
#include <set>
#include <thread>

#include "engine/core/text.h"
#include "tests/game/dice.h"
#include "tests/play/playing.h"
#include "tests/play/playthrough.h"
#include "tests/support/child_process.h"
#include "tests/support/eventually.h"

namespace play {
namespace {

using Moments = std::vector<Playthrough::Moment>;

/// A short game with a game over in each chapter.
constexpr int kEventfulSeed = 18;
/// Its interruptions are shared out among this many tests, which run side by side.
constexpr int kShares = 5;

// Holds what the tests of whole games share: counting game overs in the log, wiping the save and
// reading it after a kill. The parameter is a seed for RandomGame and the number of a share for
// the restarted and killed games. The TEST_F below has no parameter, so nothing in this class may
// call GetParam().
class WholeGame : public Playing, public testing::WithParamInterface<int> {
protected:
    long GameOvers() const { return TimesLogged("[GameOverStats] Game Over Routine: Resetting..."); }

    /// Puts a finished game behind the player, as if they had never played.
    void Forget() {
        // The game goes before its folder does, so that it cannot write to the save again.
        Quit();
        std::filesystem::remove_all(settings.dataFolder);
    }

    /// Read from a copy, so that the next process finds the save as the kill left it.
    std::string SavedProgress() const {
        // Copying the folder rather than save.db alone brings along what SQLite may have left
        // beside it, such as the journal of a write that the kill cut short.
        const support::TemporaryFolder copy;
        std::filesystem::copy(settings.dataFolder, copy.Path());
        return ProgressIn(engine::SettingsStore(copy / "save.db"));
    }
};

using RandomGame = WholeGame;

TEST_P(RandomGame, ComesThroughItsGameOversToTheCountdown) {
    Playthrough(*this, GetParam()).Finish();

    EXPECT_EQ(Parameter("currentstory"), 1);
    EXPECT_GT(GameOvers(), 0) << "The story has changed: choose a seed that meets a game over.";
    // One start for the new game and one after each game over: two game overs make three starts.
    EXPECT_EQ(TimesLogged("Starting game"), 1 + GameOvers());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGame, testing::Values(1, 6, 12, 13, 14, 26));

// Plays one seed twice: unbroken, to learn when each situation arises, and then with restarts at
// points drawn from those, which must lead through the same moments.
class RestartedGame : public WholeGame {
protected:
    enum class Situation { Typing, LongWait, RepliesWaiting, Popup, HandOver, GameOverFade };
    /// A situation, and how many moments the game has had when it arises.
    using Point = std::pair<Situation, std::size_t>;

    // Has to equal the number of enumerators in Situation, as Rehearse compares it with the number
    // of situations it met.
    static constexpr int kSituations = 6;
    static constexpr std::size_t kRestartsInEachSituation = 10;
    static constexpr double kLongWait = 300;

    // Zero if there is no due time, which then counts as neither a long wait nor typing, and
    // negative once the line is overdue.
    double SecondsLeft() const {
        return engine::SecondsBetween(clock.Now(), DueTime().value_or(clock.Now()));
    }

    // The first case that fits wins, so their order matters: a popup with replies on offer is a
    // Popup, not RepliesWaiting. A line due in 301 seconds is a LongWait, one due in 300 is
    // Typing. Moments that fit no case give nothing and are never drawn for a restart.
    std::optional<Situation> Now() const {
        if (!Shown("Chat") || Shown("Logon")) {
            return std::nullopt;
        }
        if (Shown("Cover").GetFloat("opacity") > 0) {
            return Situation::GameOverFade;
        }
        // Chapter two is yet to begin, but its hand-over has been read.
        if (Saved("lastpassage") == "Loading Ch 2" && Parameter("lastdialogindex") > 0) {
            return Situation::HandOver;
        }
        if (Parameter("currentcontainer") == 1) {
            return Situation::Popup;
        }
        if (!OfferedReplies().empty()) {
            return Situation::RepliesWaiting;
        }
        if (SecondsLeft() > kLongWait) {
            return Situation::LongWait;
        }
        return SecondsLeft() > 0 && !Saved("path").empty() ? std::optional(Situation::Typing) : std::nullopt;
    }

    /// Plays the game unbroken, and draws the points at which to restart it.
    Moments Rehearse(std::set<Point>& restarts) {
        std::map<Situation, std::set<std::size_t>> met;
        Playthrough game(*this, kEventfulSeed);
        for (; !game.IsOver(); game.Step()) {
            if (const auto situation = Now()) {
                met[*situation].insert(game.moments().size());
            }
        }
        EXPECT_EQ(met.size(), kSituations) << "The story has changed: choose a more eventful seed.";
        for (auto& [situation, moments] : met) {
            for (std::size_t drawn = 0; drawn < kRestartsInEachSituation && !moments.empty(); ++drawn) {
                const int position = random.Range(0, static_cast<int>(moments.size()));
                // Extracting a moment takes it out of the set, so that no point is drawn twice and
                // a situation met only four times gives four points.
                restarts.emplace(situation, moments.extract(std::next(moments.begin(), position)).value());
            }
        }
        // The game to be restarted must begin from an empty save, as this one did.
        Forget();
        return game.moments();
    }

    void RestartIn(Situation situation) {
        // Uses up only part of what exceeds kLongWait, so that the wait is still a long one: with
        // 1000 seconds left, a draw of 0.5 passes 350 and leaves 650.
        if (situation == Situation::LongWait) {
            Frame(random.Range(0.0F, 1.0F) * (SecondsLeft() - kLongWait));
        } else if (situation == Situation::HandOver || situation == Situation::GameOverFade) {
            Wait(random.Range(0.0F, 2.0F));
        }
        // The time just passed must not have carried the game out of its situation. A failure here
        // only leaves this function, so the caller has to check for it.
        ASSERT_EQ(Now(), situation);
        const bool lineIsPending = situation != Situation::HandOver && situation != Situation::GameOverFade;
        // These are read before the restart, which destroys the game that they come from.
        const std::string progress = ProgressIn(game().store);
        const Texts replies = OfferedReplies();
        const auto due = DueTime();

        Restart();

        if (lineIsPending) {
            EXPECT_EQ(DueTime(), due);
        }
        // A tenth of a second before the line is due nothing may have moved on, and a tenth after
        // it the line must have come. This shows that the restart neither shortened nor lengthened
        // the wait.
        if (situation == Situation::LongWait) {
            Frame(SecondsLeft() - 0.1);
            EXPECT_EQ(ProgressIn(game().store), progress);
            Frame(0.2);
            EXPECT_NE(ProgressIn(game().store), progress);
        } else if (!replies.empty()) {
            EXPECT_EQ(Replies(), replies);
        }
    }

    engine::Random random = Dice(GetParam());
};

TEST_P(RestartedGame, GoesAsUnbrokenPlayDoes) {
    std::set<Point> restarts;
    const Moments unbroken = Rehearse(restarts);
    // With five shares this asks for at least 40 points in each. Six situations with ten draws
    // give 60 if none runs short of moments.
    EXPECT_GE(restarts.size() * kShares, 200);

    Playthrough game(*this, kEventfulSeed);
    while (!game.IsOver()) {
        const std::size_t moments = game.moments().size();
        // Erasing the point both tells whether it was drawn and uses it up, so that the game
        // restarts there once and then steps on.
        if (const auto situation = Now(); situation && restarts.erase({*situation, moments}) > 0) {
            SCOPED_TRACE(game.moments().back().progress);
            ASSERT_NO_FATAL_FAILURE(RestartIn(*situation));
            game.Note();
        } else {
            game.Step();
        }
        // Compared after each step, so that the test stops at the first moment that differs. A
        // game that runs on past the unbroken one makes at() throw.
        ASSERT_EQ(game.moments().back().progress, unbroken.at(game.moments().size() - 1).progress);
    }
    EXPECT_EQ(game.moments().size(), unbroken.size());
    // A point left over is one that the second game never came to.
    EXPECT_THAT(restarts, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shares, RestartedGame, testing::Range(0, kShares));

// Hands one save from process to process, killing each in turn, and checks against an unbroken
// game what each reported and what it left in the save.
class KilledGame : public WholeGame {
protected:
    static constexpr int kKills = 200 / kShares;

    /// Lets another process play on from a moment until `goOn` is false of what it has reported, kills it
    /// a little later, and returns the moment at which it has left the save.
    std::size_t PlayAndKill(std::size_t from, const std::function<bool(const Texts&)>& goOn) {
        // A process ended by SIGKILL cannot clear up its temporary files, so they are led to a
        // folder of this fixture.
        const support::ScopedVariable litter("TMPDIR", scratch.Path());
        auto process = support::ChildProcess::Start({TOLVANE_AUTOPLAY, settings.dataFolder,
                                                     std::to_string(kEventfulSeed),
                                                     std::to_string(unbroken.at(from).repliesGiven)});
        // Drops what follows the last line break, which is either empty or a line still being
        // written: "a\nb\nc" gives a and b.
        const auto reported = [&process] {
            const std::string output = process.Output();
            const auto lines = engine::Split(output, "\n");
            return Texts(lines.begin(), lines.end() - 1);
        };
        // A process that ends by itself also ends the wait. The status checked below then tells it
        // from one that was killed.
        EXPECT_TRUE(support::Eventually([&] { return !process.IsRunning() || !goOn(reported()); },
                                        std::chrono::minutes(5)));
        // Up to three milliseconds more let the kill fall at different points of the game's work,
        // in the middle of a save too.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000)));
        EXPECT_EQ(process.Kill(), 128 + SIGKILL) << process.Errors();

        std::size_t last = from;
        // The first line reported is the moment that the process started from, not the one after
        // it: from moment 7, three lines stand for 7, 8 and 9.
        for (std::size_t next = from; const std::string& progress : reported()) {
            last = next++;
            EXPECT_EQ(progress, unbroken.at(last).progress);
        }
        // It may have saved one more moment than it lived to report.
        const std::string saved = SavedProgress();
        last += last + 1 < unbroken.size() && saved == unbroken[last + 1].progress ? 1 : 0;
        EXPECT_EQ(saved, unbroken[last].progress);
        return last;
    }

    Moments unbroken;
    support::TemporaryFolder scratch;
    engine::Random random = Dice(GetParam());
};

TEST_P(KilledGame, GoesAsUnbrokenPlayDoes) {
    Playthrough rehearsal(*this, kEventfulSeed);
    rehearsal.Finish();
    unbroken = rehearsal.moments();
    Forget();
    // Forget() removed the folder itself, and SavedProgress() would throw if there were none to
    // copy.
    std::filesystem::create_directory(settings.dataFolder);

    // Sorted, so that the kills move forward through the game, and with duplicates kept, so that
    // there are always kKills of them.
    std::multiset<std::size_t> targets;
    while (targets.size() < kKills) {
        targets.insert(random.Range(0, static_cast<int>(unbroken.size())));
    }
    std::size_t moment = 0;
    for (int kills = 0; const std::size_t target : targets) {
        using Clock = std::chrono::steady_clock;
        const auto soon = Clock::now() + std::chrono::milliseconds(random.Range(0, 250));
        // True of kills 0, 8, 16, 24 and 32: these come within 250 milliseconds, whatever has been
        // reported by then.
        const bool whileStarting = kills++ % 8 == 0;
        // From moment 7 with target 9 the process plays on until it has reported three lines. If
        // the save is already past the target, it still has to report one line before it is
        // killed.
        moment = PlayAndKill(moment, [&](const Texts& reported) {
            return whileStarting ? Clock::now() < soon
                                 : reported.empty() || moment + reported.size() <= target;
        });
        // PlayAndKill only notes its failures and goes on. After one, the moment it returns may
        // not match the save, and further kills would tell nothing.
        ASSERT_FALSE(HasFailure());
    }

    // Plays the rest in this process, from the save that the last kill left.
    Playthrough rest(*this, kEventfulSeed, unbroken[moment].repliesGiven);
    rest.Finish();
    EXPECT_EQ(rest.moments().back().progress, unbroken.back().progress);
}

INSTANTIATE_TEST_SUITE_P(Shares, KilledGame, testing::Range(0, kShares));

TEST_F(WholeGame, PlayedOnByAnotherProcessWaitsAtItsEndForTermToEndItWithItsSaveClosed) {
    Playthrough played(*this, kEventfulSeed);
    played.Finish();
    Quit();
    const std::string end = played.moments().back().progress;
    auto process =
        support::ChildProcess::Start({TOLVANE_AUTOPLAY, settings.dataFolder, std::to_string(kEventfulSeed),
                                      std::to_string(played.moments().back().repliesGiven)});
    // Started on a finished game, the process has a single moment to report, the last one.
    ASSERT_TRUE(support::Eventually([&] { return process.Output() == end + "\n" || !process.IsRunning(); }))
        << process.Output() << process.Errors();
    EXPECT_TRUE(process.IsRunning());
    // Success means that the process handled SIGTERM and ended by itself. The save must then still
    // hold the end.
    EXPECT_EQ(process.Kill(SIGTERM), EXIT_SUCCESS) << process.Errors();
    EXPECT_EQ(SavedProgress(), end);
}

}  // namespace
}  // namespace play
