// Clockwork was written for a page. These tests play it in the chat, alone and beside a chapter.
#include <algorithm>
#include <random>
#include <set>

#include "engine/ui/widgets.h"
#include "stories/catalogue.h"
#include "tests/play/playing.h"
#include "tests/play/route.h"

namespace play {
namespace {

using stories::Directive;
using stories::Line;
using stories::Reply;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Follow reads until this is the newest record in the history, and ClockworkInterrupted stops
// interrupting there. It has to match the last line of the credits to the letter, or the end of a
// reading is never noticed.
constexpr std::string_view kLastCredit = "Narrator: A Winter of Spare Hinges (film)";

/// One way through the story as a reader of the page takes it, who can follow each link once.
struct Reading {
    // One Turn for each link followed: the texts then on offer, and the index of the one taken.
    Route route;
    std::vector<std::string> passages;

    // The passage before the last. It names a way into the end only if the reading ran to "The
    // End.", and it needs at least two passages.
    const std::string& WayIntoTheEnd() const { return passages.end()[-2]; }
};

// Plays the story itself, without the chat. It resets the story first, so one story object serves
// for many readings. It stops at `until` or at "The End.", whichever comes first, so a caller who
// wants `until` must check where the story stands.
Reading ReadAtRandom(Vantle::Story& story, std::mt19937& random, std::string_view until = "The End.") {
    Reading reading;
    // Kept for the whole reading and not for one passage, so a passage that is reached again
    // offers only the links not yet followed.
    std::set<Vantle::LinkPtr> followed;
    story.Reset();
    story.Begin();
    while (story.CurrentPassageName() != "The End." && story.CurrentPassageName() != until) {
        std::vector<Vantle::LinkPtr> links = story.GetCurrentLinks();
        std::erase_if(links, [&](const Vantle::LinkPtr& link) { return followed.contains(link); });
        // With three links left, a draw of 7 takes index 7 % 3 = 1, the second. The max keeps the
        // modulo from dividing by zero when no link is left; links.at(0) below then throws.
        Turn& turn = reading.route.emplace_back(Turn{{}, random() % std::max<std::size_t>(links.size(), 1)});
        for (const Vantle::LinkPtr& link : links) {
            // The list without the followed links, which is what `chosen` counts in and what the
            // chat must offer at this turn.
            turn.offered.push_back(link->Text);
        }
        story.DoLink(*followed.insert(links.at(turn.chosen)).first);
    }
    reading.passages = story.PassageHistory();
    // The current passage is added so that the list ends where the reading stopped, which
    // WayIntoTheEnd relies on.
    reading.passages.push_back(story.CurrentPassageName());
    return reading;
}

/// A way to `passage` that a reader of the page might take.
Route RouteTo(std::string_view passage) {
    const auto story = stories::MakeStory("Clockwork");
    // Left at its default seed, so that each run finds the same route.
    std::mt19937 random;
    // Readings that end elsewhere are thrown away and another is tried. A misspelt passage name
    // would therefore keep this loop going for ever.
    for (;;) {
        Reading reading = ReadAtRandom(*story, random, passage);
        if (story->CurrentPassageName() == passage) {
            return reading.route;
        }
    }
}

/// A few readings that between them see all that hundreds of random ones do. The richest comes first.
std::vector<Reading> ReadingsOfEverything() {
    constexpr int kCandidates = 400;
    const auto story = stories::MakeStory("Clockwork");
    std::mt19937 random;
    // Beside each reading stands its news: at first all that it shows, later only what no chosen
    // reading has shown yet.
    std::vector<std::pair<Reading, std::set<std::string>>> candidates;
    while (candidates.size() < kCandidates) {
        auto& [reading, news] =
            candidates.emplace_back(ReadAtRandom(*story, random), std::set<std::string>());
        news.insert(reading.passages.begin(), reading.passages.end());
        // The prefixes keep ways into the end and replies apart from passages of the same name, as
        // all three share one set.
        news.insert("end by " + reading.WayIntoTheEnd());
        for (const Turn& turn : reading.route) {
            news.insert("reply " + turn.offered[turn.chosen]);
        }
    }
    for (std::vector<Reading> readings;;) {
        // Takes the reading with the most news each time. From {a, b, c}, {b, c, d} and {a, c} it
        // takes the first, which leaves {}, {d} and {}, then the second, and is done. The pair is
        // a copy, so `news` stays whole while the candidates' own sets are emptied below.
        const auto [reading, news] =
            std::ranges::max(candidates, {}, [](const auto& each) { return each.second.size(); });
        // If even the largest set is empty, all are, and the chosen readings cover everything.
        if (news.empty()) {
            return readings;
        }
        readings.push_back(reading);
        // This empties the chosen candidate's set too, so it can't be chosen twice and the loop
        // must come to an end.
        for (auto& candidate : candidates) {
            std::erase_if(candidate.second,
                          [&seen = news](const std::string& each) { return seen.contains(each); });
        }
    }
}

class ClockworkPlay : public Playing {
protected:
    void SetUp() override {
        // The wait holds back its own line: "Done." follows "To work." after two hours. The first
        // chapter ends by loading the second, and the second's one reply is a game over.
        UseChapters({
            {{1, "Call", {Line("HI-CLEM: Sam?"), Reply("Yes.", "Task"), Reply("No.", "Task")}},
             {2,
              "Task",
              {Line("HI-CLEM: To work."), Line("SID: Done.@wait(2Hour)@"), Reply("Good.", "Leave")}},
             {3, "Leave", {Directive("@LoadChapter(Chapter2)@")}}},
            {{1, "Outside", {Line("Christina: Sky!"), Reply("Jump.", "Outside", "@GameOver()@")}}},
        });
        NewGame();
        // Called for its effect: it reads on to the first replies, so each test begins with "Sam?"
        // said and "Yes." and "No." on offer.
        Replies();
    }

    void ToClockwork() { PickStory("PickSideStory"); }
    void ToTheChapter() { PickStory("PickChapter"); }

    void Choose(std::initializer_list<std::string_view> replies) {
        for (const std::string_view reply : replies) {
            // The overload above hides the inherited Choose, so the call has to name its class.
            Player::Choose(reply);
        }
    }

    /// Plays `route` and the credits, calling `interruption` after each reply and each line.
    void Follow(
        const Route& route, const std::function<void()>& interruption = [] {}) {
        const auto readUntil = [&](const std::function<bool()>& done) {
            while (!done()) {
                // Measured anew at each step, because an interruption may restart the game or
                // switch stories. The saved chat growing is the sign that another line has been
                // told.
                const std::size_t before = Saved("dialogs").size();
                // SkipAhead runs at every check; the comma drops its result and leaves the
                // condition.
                WaitUntil([&] { return SkipAhead(), done() || Saved("dialogs").size() > before; });
                interruption();
            }
        };
        for (const Turn& turn : route) {
            readUntil([&] { return !OfferedReplies().empty(); });
            // The chat must offer the links that the page would, in the same order and without
            // those already followed. Only then does the index below mean the same reply.
            ASSERT_EQ(OfferedReplies(), turn.offered) << Saved("lastpassage");
            ChooseAt(turn.chosen);
            interruption();
        }
        // No replies come after the last turn, so here the last credit marks the end.
        readUntil([&] { return History().back() == kLastCredit; });
    }

    /// Plays Clockwork from its beginning into `passage`, up to its replies.
    void Reach(std::string_view passage) {
        ToClockwork();
        for (const Turn& turn : RouteTo(passage)) {
            ASSERT_EQ(Replies(), turn.offered) << Saved("lastpassage");
            ChooseAt(turn.chosen);
        }
        // Reads the passage itself, so that the transcript holds all its lines before its replies.
        Replies();
    }

    /// The chat since Clockwork was last begun.
    Texts Transcript() const {
        const Texts history = History();
        const Texts titlePage{"Narrator: Clockwork", "Narrator: By Tolvane Lab", "player: Begin."};
        // Finds the last title page that was answered with "Begin.", so earlier playthroughs are
        // left out. If there is none, find_end gives the end and the transcript is empty.
        return {std::find_end(history.begin(), history.end(), titlePage.begin(), titlePage.end()),
                history.end()};
    }
};

TEST_F(ClockworkPlay, EveryPassageAndEveryEndingCanBePlayed) {
    std::set<std::string> waysIntoTheEnd;
    for (const Reading& reading : ReadingsOfEverything()) {
        ToClockwork();  // After its end, it begins afresh.
        // Follow's assertions only leave Follow. This one ends the test, since after a wrong turn
        // the later readings would fail as well.
        ASSERT_NO_FATAL_FAILURE(Follow(reading.route));
        waysIntoTheEnd.insert(reading.WayIntoTheEnd());
    }
    EXPECT_THAT(waysIntoTheEnd, SizeIs(7));
    const std::string path = Saved("path");
    EXPECT_THAT(path, StartsWith("Call/Title/"));
    // The 1 is the chapter's "Call", read in SetUp; the 75 are Clockwork's.
    EXPECT_EQ(std::ranges::count(path, '/'), 1 + 75);
}

/// Each case interrupts at its share of the steps, so that together they leave out none.
class ClockworkInterrupted : public ClockworkPlay, public testing::WithParamInterface<int> {
public:
    // Case 3 interrupts at steps 3, 11, 19 and so on. The suite's range is built from this number
    // too, so every remainder has its case.
    static constexpr int kShares = 8;

protected:
    void ExpectTheSameStoryDespite(const std::function<void()>& interruption) {
        const Route route = ReadingsOfEverything().front().route;
        ToClockwork();
        Follow(route);
        // Must be taken before Clockwork is begun again, because Transcript goes back only to the
        // latest beginning.
        const Texts unbroken = Transcript();

        ToClockwork();
        // `step` lives in the lambda and counts through the whole route, replies and lines alike.
        Follow(route, [&, step = 0]() mutable {
            // The last credit is spared, because a finished Clockwork begins afresh when it is
            // picked again, and the transcript would then be of another playthrough.
            if (step++ % kShares == GetParam() && History().back() != kLastCredit) {
                interruption();
            }
        });
        EXPECT_EQ(Transcript(), unbroken);
    }
};

TEST_P(ClockworkInterrupted, ByARestartTellsTheSameStory) {
    ExpectTheSameStoryDespite([&] { Restart(); });
}

TEST_P(ClockworkInterrupted, ByAVisitToTheChapterTellsTheSameStory) {
    ExpectTheSameStoryDespite([&] {
        ToTheChapter();
        // Nobody answers the chapter here, so it must stand at its first replies on every visit.
        EXPECT_THAT(Replies(), ElementsAre("Yes.", "No."));
        ToClockwork();
    });
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, ClockworkInterrupted, testing::Range(0, ClockworkInterrupted::kShares));

/// Each case restarts the game on another side of the switch.
enum class Restarting { Never, InClockwork, BackInTheChapter };

class SwitchingStories : public ClockworkPlay, public testing::WithParamInterface<Restarting> {
protected:
    /// Reads up to Clockwork's next replies, which must wait in the main window, and comes back.
    void VisitClockwork() {
        ToClockwork();
        // Noted before the restart, so that the check below compares the replies on both sides of
        // it.
        const Texts replies = Replies();
        if (GetParam() == Restarting::InClockwork) {
            Restart();
        }
        EXPECT_EQ(Replies(), replies);
        // All the replies must be live buttons in the main window, which leaves none over for the
        // popup.
        EXPECT_EQ(RepliesIn("MainWindow"), replies.size());
        ToTheChapter();
        // This restart comes after the switch back, so the game has to resume in the chapter and
        // not in Clockwork.
        if (GetParam() == Restarting::BackInTheChapter) {
            Restart();
        }
    }

    std::size_t RepliesIn(std::string_view window) const {
        const auto buttons = Find(window).FindAll<engine::ui::Button>("Reply");
        // Counts only buttons that can be pressed.
        return std::ranges::count_if(buttons, &engine::ui::Button::IsInteractable);
    }

    /// The bubbles of the main window, a bar, and those of the popup window.
    Texts Screen() const {
        Texts screen = Bubbles("MainWindow");
        // Without the bar, a bubble that moved from one window to the other could go unnoticed.
        screen.push_back("|");
        const Texts popup = Bubbles("PopupWindow");
        screen.insert(screen.end(), popup.begin(), popup.end());
        return screen;
    }

    Texts ChapterHistory() const {
        Texts history = History();
        // Replies are recorded as "player" in either story, so this suits only tests that leave
        // Clockwork unanswered.
        std::erase_if(history, [](const std::string& record) { return record.starts_with("Narrator"); });
        return history;
    }
};

TEST_P(SwitchingStories, LeavesAHierarchWaitingInThePopup) {
    VisitClockwork();
    EXPECT_THAT(Replies(), ElementsAre("Yes.", "No."));
    EXPECT_EQ(RepliesIn("PopupWindow"), 2U);
    EXPECT_THAT(Bubbles("PopupWindow"), ElementsAre("Sam?"));

    Choose({"Yes."});
    Replies();
    EXPECT_THAT(ChapterHistory(),
                ElementsAre("HI-CLEM: Sam?", "player: Yes.", "HI-CLEM: To work.", "SID: Done."));
}

TEST_P(SwitchingStories, LeavesClockworkInTheMainWindowThoughAHierarchSpokeLast) {
    VisitClockwork();
    Choose({"Yes."});
    WaitUntil([&] { return History().back() == "HI-CLEM: To work."; });
    // The popup was used last, yet VisitClockwork expects Clockwork's replies in the main window.
    VisitClockwork();
    EXPECT_THAT(Replies(), ElementsAre("Good."));
}

TEST_P(SwitchingStories, NeitherShortensNorLengthensAWait) {
    Choose({"Yes."});
    WaitUntil([&] { return History().back() == "HI-CLEM: To work."; });
    const auto due = DueTime();
    // One of the two hours passes before the visit, so a wait that began again on the way back
    // would show as a later due time.
    Frame(3600);

    VisitClockwork();
    Wait(10);
    EXPECT_EQ(DueTime(), due);
    EXPECT_THAT(History(), Not(Contains("SID: Done.")));
    // Reads on through the rest of the wait. The line must then have come once, not once for each
    // story switch.
    EXPECT_THAT(Replies(), ElementsAre("Good."));
    EXPECT_THAT(History(), Contains("SID: Done.").Times(1));
}

TEST_P(SwitchingStories, BetweenTwoChaptersComesBackToTheSecond) {
    Choose({"Yes.", "Good."});
    // The visit falls just after the load is logged, before the second chapter has been read.
    WaitUntil([&] { return TimesLogged("load chapter") == 1; });
    VisitClockwork();
    EXPECT_THAT(Replies(), ElementsAre("Jump."));
    EXPECT_THAT(History(), Contains("Christina: Sky!").Times(1));
}

TEST_P(SwitchingStories, ShowEachStoryOnlyItsOwnChat) {
    Choose({"Yes."});
    Replies();
    const Texts chapter = History();
    const Texts chapterScreen = Screen();
    // Pins down what is on screen before it is used as the yardstick: SID in the main window,
    // HI-CLEM and the player's reply in the popup.
    ASSERT_THAT(chapterScreen, ElementsAre("Done.", "|", "Sam?", "Yes.", "To work."));
    ASSERT_THAT(chapter, ElementsAre("HI-CLEM: Sam?", "player: Yes.", "HI-CLEM: To work.", "SID: Done."));

    VisitClockwork();
    Replies();
    EXPECT_EQ(History(), chapter);
    EXPECT_EQ(Screen(), chapterScreen);

    ToClockwork();
    Replies();
    // Clockwork was already visited above, so a title page told again would show here as a double.
    EXPECT_THAT(History(), ElementsAre("Narrator: Clockwork", "Narrator: By Tolvane Lab"));
    EXPECT_THAT(Screen(), ElementsAre("Clockwork", "By Tolvane Lab", "|"));
    Choose({"Begin."});
    Replies();
    const Texts clockwork = History();
    const Texts clockworkScreen = Screen();
    EXPECT_THAT(clockworkScreen, Contains("By Tolvane Lab"));
    EXPECT_THAT(clockwork, Each(Not(AnyOf(StartsWith("HI-CLEM"), StartsWith("SID")))));

    // Goes to one story and restarts only if the case names that side, then expects the chat and
    // the screen as they were left.
    const auto backTo = [&](const std::function<void()>& go, Restarting restartThere, const Texts& history,
                            const Texts& screen) {
        go();
        if (GetParam() == restartThere) {
            Restart();
        }
        Replies();
        EXPECT_EQ(History(), history);
        EXPECT_EQ(Screen(), screen);
    };
    // The second round starts from chats that have themselves been put away and brought back.
    for (int visit = 0; visit < 2; ++visit) {
        backTo([&] { ToTheChapter(); }, Restarting::BackInTheChapter, chapter, chapterScreen);
        backTo([&] { ToClockwork(); }, Restarting::InClockwork, clockwork, clockworkScreen);
    }
}

INSTANTIATE_TEST_SUITE_P(ToAndFro, SwitchingStories,
                         testing::Values(Restarting::Never, Restarting::InClockwork,
                                         Restarting::BackInTheChapter));

/// A passage whose words the page runs together, the bubble that they make, and the replies that follow.
struct Sentence {
    // Has to be the exact passage name, since RouteTo searches until it gets there.
    std::string_view passage;
    testing::Matcher<const std::string&> bubble;
    // Left empty, the replies are not checked.
    Texts replies;
};

class Sentences : public ClockworkPlay, public testing::WithParamInterface<Sentence> {};

TEST_P(Sentences, AreOneBubbleEachAndTheirLinksStillReplies) {
    Reach(GetParam().passage);
    const Texts transcript = Transcript();
    EXPECT_THAT(transcript, Contains(GetParam().bubble));
    // Catches a bubble of one to three characters without a space, such as "or" or "?", and one
    // that begins with "r ".
    EXPECT_THAT(transcript, Not(Contains(testing::ContainsRegex("^Narrator: ([^ ]{1,3}|r .*)$"))))
        << "a fragment of a sentence";
    if (!GetParam().replies.empty()) {
        EXPECT_EQ(Replies(), GetParam().replies);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clockwork, Sentences,
    testing::Values(
        Sentence{"Begin", testing::Eq("Narrator: Will you be strong or quick?"), {"strong", "quick"}},
        Sentence{"Do you wait,",
                 EndsWith("It is time, you decide, and you head North to spy on the noise."),
                 {"you head North"}},
        Sentence{"Take rifle",
                 testing::Eq("Narrator: Do you harvest the rifle or give the rifle back?"),
                 {"Do you harvest the rifle", "or give the rifle back"}},
        Sentence{"Going North",
                 StartsWith(R"(Narrator: "I am going north as well" is all you say. North is)"),
                 {R"("I am going north as well")"}},
        Sentence{"Pick up the drillworm", testing::Eq("Narrator: Move on or wait?"), {"Move on", "wait"}},
        Sentence{"Move on",
                 AllOf(StartsWith("Narrator: You have gone five paces"),
                       EndsWith("doubles back to hit you in the head.")),
                 {"hit you in the head"}},
        Sentence{"feels something on its back.",
                 testing::Eq("Narrator: Do you disembark or stand and fight or wake up the drillworms?"),
                 {}},
        Sentence{"She is not a dog",
                 AllOf(StartsWith(R"(Narrator: "She is not a dog", she says. "And this", she adds, )"),
                       testing::ContainsRegex(R"((HER|her) rifle\.")")),
                 {}},
        Sentence{"Wait Floor", HasSubstr("the shockwave slams into you"), {"Another struct."}}));

TEST_F(ClockworkPlay, APlaceSavedWhenEachTextWasABubbleResumesInTheSameSentence) {
    ToClockwork();
    Choose({"Begin."});
    Replies();
    const Texts told = Transcript();
    ASSERT_GE(told.size(), 2U);
    const std::string& prose = told.end()[-2];
    const std::string& question = told.back();
    ASSERT_EQ(question, "Narrator: Will you be strong or quick?");

    // Then the prose was line 1, and the question lines 2 to 7: "Will you be ", "strong", " ", "or ",
    // "quick" and "?".
    const std::pair<int, Texts> cases[] = {
        {0, {prose, question}}, {1, {question}}, {3, {question}}, {6, {question}}, {7, {}},
    };
    for (const auto& [shown, retold] : cases) {
        // Each case adds to the same history, so what it retells is whatever lies beyond this
        // count.
        const std::size_t before = History().size();
        // With 3, the old lines "Will you be " and "strong" had been shown and the rest had not;
        // the whole question is told again. With 7 nothing was left to tell.
        game().store.SetInt("lastdialogindex", shown);
        // Restart goes by the save, so the changed index has to be committed first.
        game().store.Commit();
        Restart();
        EXPECT_THAT(Replies(), ElementsAre("strong", "quick")) << shown;
        const Texts history = History();
        EXPECT_EQ(Texts(history.begin() + static_cast<std::ptrdiff_t>(before), history.end()), retold)
            << shown;
    }
}

TEST_F(ClockworkPlay, ItsPlaceAndChatOutliveAGameOverInTheChapterButNotANewGame) {
    ToClockwork();
    Choose({"Begin.", "quick"});
    const Texts replies = Replies();
    const Texts history = History();
    EXPECT_THAT(history, Contains(HasSubstr("You pick the lightest scraps")));

    ToTheChapter();
    Choose({"Yes.", "Good.", "Jump."});
    AwaitGameStart();
    EXPECT_THAT(Replies(), ElementsAre("Jump."));
    // The game over begins the second chapter again with a fresh chat, while Clockwork's below
    // must be untouched.
    EXPECT_THAT(History(), ElementsAre("Christina: Sky!"));

    ToClockwork();
    EXPECT_EQ(Replies(), replies);
    EXPECT_EQ(History(), history);
    // A further reply shows that the story goes on with its variables, not just that its text is
    // back.
    Choose({"Camera."});
    EXPECT_THAT(Saved("storyvariables"), HasSubstr("quick=b1"));

    Quit();
    NewGame();
    ToClockwork();
    EXPECT_THAT(Replies(), ElementsAre("Begin."));
    EXPECT_THAT(History(), ElementsAre("Narrator: Clockwork", "Narrator: By Tolvane Lab"));
}

TEST_F(ClockworkPlay, APlaceParkedWhileTheStoriesSharedOneChatKeepsThatChat) {
    ToClockwork();
    Replies();
    // So the save looked when the chapter's lines and Clockwork's went into one history.
    game().store.SetString("dialogs", Saved("dialogs#0") + Saved("dialogs"));
    // With the parked chat joined to the current one and its key gone, a switch finds nothing to
    // bring back and must keep the chat it has.
    game().store.DeleteKey("dialogs#0");
    const Texts shared = History();

    ToTheChapter();
    EXPECT_THAT(Replies(), ElementsAre("Yes.", "No."));
    EXPECT_EQ(History(), shared);
    ToClockwork();
    EXPECT_EQ(History(), shared);
}

}  // namespace
}  // namespace play
