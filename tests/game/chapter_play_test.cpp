// The chapters, played through the chat along routes that the walk has found.
#include "shell/directives/pseudo_code.h"
#include "tests/play/playing.h"
#include "tests/play/walk.h"

namespace play {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class ChapterPlay : public Playing {
protected:
    /// Plays a new game through these passages, up to the top of the last. The chat must offer just what
    /// the walk foresaw, and if it does, then what the walk has shown holds for the game. `atEachTurn` sees
    /// each set of replies before one is chosen.
    void PlayThrough(
        const std::vector<std::string_view>& passages, const std::function<void()>& atEachTurn = [] {}) {
        const Route route = Walk().Through(passages);
        NewGame();
        for (const Turn& turn : route) {
            ASSERT_EQ(Replies(), turn.offered) << Saved("lastpassage");
            if (&turn == &route.front()) {
                began = StoryParameters();
            }
            if (Saved("lastpassage") == "Ch 2 Begin") {
                handedOver = StoryParameters();
            }
            atEachTurn();
            ChooseAt(turn.chosen);
        }
    }

    /// Every story parameter that a directive of the chapters can set, by its name in lower case.
    std::map<std::string, int> StoryParameters() const {
        static const Walk::Names names = [] {
            const Walk walk;
            Walk::Names set;
            for (const Walk::Passage& passage : walk.passages()) {
                for (const shell::DialogPtr& dialog : passage.dialogs) {
                    for (const shell::PseudoCode& code : dialog->pseudoCodes) {
                        if (code.Is("set")) {
                            set.emplace(shell::Expression::Parse(*code.parameter, "+-=").name);
                        }
                    }
                }
            }
            return set;
        }();
        std::map<std::string, int> parameters;
        for (const std::string& name : names) {
            parameters[name] = Parameter(name);
        }
        return parameters;
    }

    /// Each story parameter that differs from `before`, as "name: before -> now".
    std::vector<std::string> ChangedSince(const std::map<std::string, int>& before) const {
        std::vector<std::string> changed;
        for (const auto& [name, value] : StoryParameters()) {
            if (const int old = before.at(name); value != old) {
                changed.push_back(name + ": " + std::to_string(old) + " -> " + std::to_string(value));
            }
        }
        return changed;
    }

    std::map<std::string, int> began;  ///< As the game first offers replies.
    std::map<std::string, int> handedOver;
};

/// A road to chapter one's game over.
struct Recycling {
    std::vector<std::string_view> passages;
    std::vector<std::string_view> lastWords{};  ///< Chosen after the passages, on the way to the recycling.
    std::vector<std::string> setOnTheWay{};     ///< Among the parameters that the road sets.
};

class RoadToRecycling : public ChapterPlay, public testing::WithParamInterface<Recycling> {};

TEST_P(RoadToRecycling, EndsAtThePasswordWithNothingKept) {
    PlayThrough(GetParam().passages);
    for (const std::string_view words : GetParam().lastWords) {
        Choose(words);
    }
    ASSERT_THAT(ChangedSince(began), Not(IsEmpty()));
    for (const std::string& name : GetParam().setOnTheWay) {
        ASSERT_NE(Parameter(name), 0) << name;
    }
    WaitUntil([&] { return History().back() == "System: Have a Blessed Day."; }, 300);
    AwaitGameStart();

    EXPECT_THAT(Replies(), ElementsAre("PraiseThem", "Freq7Rise", "Ibrida42"));
    EXPECT_THAT(History(), Not(Contains(HasSubstr("HI-CLEM"))));
    EXPECT_EQ(Saved("path"), "Password Select/");
    EXPECT_THAT(ChangedSince(began), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ChapterOne, RoadToRecycling,
    testing::Values(Recycling{{"Clem Side track GO"}, {"Clementine?", "You wouldn't dare."}, {"calledclem"}},
                    Recycling{{"CLEMHIGHSUSPICION", "Back to very Beginning"}},
                    Recycling{
                        {"SID has signal B", "Results Success Idle", "Clementine's Interruption and GO"},
                        {"Clementine, you know I can explain.", "It is not too late. Hear me, Clementine."},
                        {"doubt", "plea"}}));

class Evening : public ChapterPlay, public testing::WithParamInterface<std::vector<std::string_view>> {};

TEST_P(Evening, LeadsFromThePasswordToTheCountdown) {
    std::vector<std::string_view> passages = GetParam();
    passages.emplace_back("ENDCh2");
    PlayThrough(passages);
    EXPECT_EQ(Parameter("currentstory"), 1);
    EXPECT_FALSE(Shown("Countdown"));

    EXPECT_THAT(Replies(), IsEmpty());
    EXPECT_EQ(Saved("lastpassage"), "ENDCh2");
    EXPECT_TRUE(Shown("Countdown"));

    const Texts history = History();
    Restart();
    EXPECT_THAT(Replies(), IsEmpty());
    EXPECT_TRUE(Shown("Countdown"));
    EXPECT_EQ(History(), history);
}

INSTANTIATE_TEST_SUITE_P(ChapterTwo, Evening,
                         testing::Values(std::vector<std::string_view>{"SID War A", "Camp set up"},
                                         std::vector<std::string_view>{"SID War B"},
                                         std::vector<std::string_view>{"Bad Camping 3 Elysium"},
                                         std::vector<std::string_view>{"Bad Camping 3 Alien"}));

TEST_F(ChapterPlay, OpeningTheHatchGoesBackToWhatChapterTwoBeganWith) {
    PlayThrough({"SID has signal B", "Results Success Idle", "1st Building Entry", "Game Over Hatch"});
    // Chapter one hands over what it set, down to the doubt that Sam voiced at SID's report.
    ASSERT_NE(handedOver["trust"], 0);
    ASSERT_NE(handedOver["doubt"], 0);
    ASSERT_THAT(ChangedSince(handedOver), Not(IsEmpty()));

    ChooseAt(0);
    AwaitGameStart();
    EXPECT_THAT(Replies(), Not(IsEmpty()));
    EXPECT_EQ(Saved("path"), "Ch 2 Begin/");
    EXPECT_THAT(ChangedSince(handedOver), IsEmpty());
}

// The chat keeps each caption as it was shown, so a restart on either side of the line in which she gives
// her name draws the same chat. The save keeps her as the speaker throughout.
TEST_F(ChapterPlay, HerBubblesBearHerNameFromTheLineInWhichSheGivesIt) {
    const std::string first = "MOM?? It says read. It says READ. Mom oh my god where are you";
    PlayThrough({"Christina's Name C #2"}, [&] {
        if (Saved("lastpassage") == "Messages End") {
            EXPECT_THAT(CaptionedBubbles(), Contains("Unknown: " + first));
        }
    });
    const auto said = [&](const std::string& line) {
        WaitUntil([&] { return History().back() == "Christina: " + line; });
    };
    const std::vector<std::string> before = {"Unknown: Excuse me?", "Unknown: First of all, I'm a girl."};
    said("First of all, I'm a girl.");
    EXPECT_THAT(CaptionedBubbles(), IsSupersetOf(before));
    Restart();
    EXPECT_THAT(CaptionedBubbles(), IsSupersetOf(before));

    said("My name is Christina. Use it.");
    std::vector<std::string> after = before;
    after.emplace_back("Christina: My name is Christina. Use it.");
    EXPECT_THAT(CaptionedBubbles(), IsSupersetOf(after));
    Replies();
    after.emplace_back("Christina: Just please tell me the truth.");
    Restart();
    EXPECT_THAT(CaptionedBubbles(), IsSupersetOf(after));
    Choose("The truth would be wasted on so primitive a creature.");
    Replies();
    EXPECT_THAT(CaptionedBubbles(), Contains(StartsWith("Christina: Ouch.")));
    EXPECT_THAT(History(),
                IsSupersetOf(std::vector{"Christina: " + first, std::string("Christina: Excuse me?")}));
}

// A game over in chapter two takes its chat back to the chapter's start, after the line that gave her name.
TEST_F(ChapterPlay, InChapterTwoHerBubblesBearHerNameAfterAGameOverAndARestart) {
    const auto namedOnly = AllOf(Contains(StartsWith("Christina: ")), Not(Contains(StartsWith("Unknown: "))));
    PlayThrough({"1st Building Entry", "Game Over Hatch"});
    EXPECT_THAT(CaptionedBubbles(), namedOnly);

    ChooseAt(0);
    AwaitGameStart();
    ChooseAt(0);  // Into her first lines of the chapter.
    Replies();
    ASSERT_THAT(History(), Not(Contains(HasSubstr("MOM??"))));
    EXPECT_THAT(CaptionedBubbles(), namedOnly);
    Restart();
    EXPECT_THAT(CaptionedBubbles(), namedOnly);
}

class SearchingAgain : public ChapterPlay, public testing::WithParamInterface<const char*> {};

// She searched the building through its first way in, so only the wreck is left to offer.
TEST_P(SearchingAgain, AfterTheRidgeOffersOnlyThePlaceNotYetSearched) {
    PlayThrough({"1st Building Entry", GetParam()});
    EXPECT_THAT(Replies(), ElementsAre("The wreck. Something left it in that state."));
}

INSTANTIATE_TEST_SUITE_P(ChapterTwo, SearchingAgain, testing::Values("Stay and look A", "Stay and look B"));

// Once she has seen the town from the ridge, the broadcast sends her down to it and not up again.
TEST_F(ChapterPlay, TheBroadcastAfterTheRidgeSendsHerToTheTownNotBackUpTheRidge) {
    PlayThrough({"Viewing Rifle", "RHT Intro 2"});
    EXPECT_THAT(Replies(), AllOf(Contains("I agree about the town. It is time."),
                                 Not(Contains("Go up to the ridge and look for signs of this tribe."))));
}

// After the hatch she has been to the wreck, so the ridge's detour cannot send her there as if for the first
// time.
TEST_F(ChapterPlay, TheRidgeAfterTheHatchLeadsNoMoreToTheWreckAsIfNew) {
    PlayThrough({"Grabbing Siphon Hatch", "Go to Ridge"});
    EXPECT_THAT(Replies(), ElementsAre("From up there you may see where she went. The ridge."));
}

// Once SID has said that a section of the bunker's terminal is gone, the main screen stops offering a way
// back.
TEST_F(ChapterPlay, TheTerminalOffersNoDeadSectionAgainOnceSIDHasSaidItIsGone) {
    PlayThrough({"Error", "Main Screen Return"});
    EXPECT_THAT(Replies(), AllOf(Not(IsEmpty()), Not(Contains(HasSubstr("Take me back to the")))));
}

}  // namespace
}  // namespace play
