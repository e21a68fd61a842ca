#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "engine/core/text.h"
#include "stories/catalogue.h"
#include "tests/play/walk.h"
#include "tests/support/captured_log.h"

namespace play {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Matcher;
using testing::Not;
using testing::UnorderedElementsAre;

TEST(ChapterWalk, EveryStateOfBothChaptersHasAWayOn) {
    const support::CapturedLog log;
    Walk walk({"aliensam", "elysiumsam", "trust", "suspicion"});

    std::map<std::string, int> states;
    std::set<const Walk::Passage*> reached;
    std::set<std::tuple<int, int, int>> alienElysiumTrust;
    std::set<int> suspicion;
    for (Walk::State& state : walk.Everywhere()) {
        ++states[state.passage->chapter];
        reached.insert(state.passage);
        if (state.passage->name == "Ch 2 Begin") {
            auto& handed = state.parameters;
            alienElysiumTrust.emplace(handed["aliensam"], handed["elysiumsam"], handed["trust"]);
            suspicion.insert(handed["suspicion"]);
        }
    }
    for (const auto& [chapter, count] : states) {
        std::cout << chapter << ": " << count << " states\n";
    }
    std::vector<std::string> neverReached;
    for (const Walk::Passage& passage : walk.passages()) {
        if (!reached.contains(&passage)) {
            neverReached.push_back(passage.name);
        }
    }

    EXPECT_THAT(log.complaints, IsEmpty());
    EXPECT_THAT(walk.deadEnds(), IsEmpty());
    // No reply leads to the first two, and the rest need a third chore done before it has been offered.
    EXPECT_THAT(neverReached, UnorderedElementsAre("Untitled Passage", "Questions about Utopia",
                                                   "Task Complete", "Clem Cares Closes Out",
                                                   "Reaction to Clem", "SID Check in", "SID Undormant"));
    using std::tuple;
    EXPECT_THAT(alienElysiumTrust,
                ElementsAre(tuple(0, 1, 5), tuple(0, 1, 7), tuple(1, 0, 2), tuple(1, 0, 4)));
    EXPECT_THAT(suspicion, ElementsAre(1, 2, 3, 4, 5));
}

// Where a line would not be true on some roads into its passage, those roads have words of their own.
struct LineOffTheRoad {
    std::string_view passage;
    std::string_view reply;         ///< The road comes in by this reply, or by any if empty,
    std::vector<std::string> past;  ///< through these passages or with these parameters set, in lower case,
    std::string_view line;          ///< and so is not shown this, which the other roads are.
};

TEST(ChapterWalk, ALineThatARoadMakesUntrueIsNotShownOnIt) {
    const std::vector<LineOffTheRoad> cases = {
        // Sam has just pleaded to explain.
        {"Clem Side Track GO", "Clementine, you know I can explain.", {}, "> Clementine, I can explain."},
        // Sam has only called her by name, and said nothing of understanding.
        {"Clem Side Track GO", "Clementine?", {}, "You understand more than"},
        // Where Sam told her of another world she set no test, and where she set one Sam told no such truth.
        {"Encounter 2-Begin", "", {"denied test b2"}, "> So whatever I failed back there is past."},
        {"Encounter 2-Begin", "", {"quiz failed"}, "> I told it the truth"},
        // Where Sam owned to being an alien, alien is no new idea of hers.
        {"Christina's Name C", "", {"denied test b2"}, "sooner believe in an alien"},
        {"Christina's Name C", "", {"denied test b2"}, "nothing you told me last time added up"},
        {"Christina's Name C #2", "", {"denied test b2"}, "easier to swallow"},
        {"Christina's Name C #2", "", {"denied test b2"}, "Nothing you said last time held up"},
        {"Sam Alien", "", {"denied test b2"}, "So that leaves off this planet."},
        {"Christina's Name B", "", {"denied test b2"}, "I got a little carried away before."},
        {"Christina's Name B #2", "", {"denied test b2"}, "carried away with the alien stuff"},
        // Both questions that lead back here are answered, so she has asked this once already.
        {"Clem Question Loop",
         "",
         {"ibrida purpose", "be one"},
         "Have you any more questions weighing on you?"},
        // Sam named SID, and feared for its update, on reading Clementine's order.
        {"Intro to SID", "", {"assignments ai"}, "> SID, my A.I."},
        {"Intro to SID", "", {"assignments ai"}, "SID, my secret"},
        // Sam has asked already whether this is another false signal.
        {"Report", "", {"doubt"}, "> Are you quite sure, SID?"},
    };
    Walk walk;
    Walk::Names passages;
    for (const LineOffTheRoad& expected : cases) {
        passages.emplace(expected.passage);
    }
    const std::vector<Walk::Way> ways = walk.WaysInto(passages);
    for (const LineOffTheRoad& expected : cases) {
        int onTheRoad = 0;
        int offTheRoad = 0;
        for (const Walk::Way& way : ways) {
            if (way.to.passage->name != expected.passage) {
                continue;
            }
            const bool byTheReply = expected.reply.empty() || way.reply == expected.reply;
            const bool byThePast = std::ranges::all_of(expected.past, [&](const std::string& entry) {
                return way.to.path.contains(entry) || way.to.parameters.contains(entry);
            });
            const bool shows = std::ranges::any_of(walk.Shown(way.to), [&](const std::string& text) {
                return text.find(expected.line) != text.npos;
            });
            if (byTheReply && byThePast) {
                ++onTheRoad;
                EXPECT_FALSE(shows) << expected.passage << " from " << way.from.passage->name;
            } else {
                offTheRoad += shows ? 1 : 0;
            }
        }
        EXPECT_GT(onTheRoad, 0) << expected.passage;
        EXPECT_GT(offTheRoad, 0) << expected.passage;
    }
}

// Where roads into a passage have met different things, the lines there speak only of what each road has met:
// each case is a kind of road, and what its lines must say or leave unsaid.
TEST(ChapterWalk, ALineSpeaksOnlyOfWhatItsRoadHasMet) {
    using Way = Walk::Way;
    const auto passed = [](const char* passage) {
        return [passage](const Way& way) { return way.to.path.contains(passage); };
    };
    const auto holds = [](const char* parameter) {
        return [parameter](const Way& way) { return way.to.parameters.contains(parameter); };
    };
    const auto unless = [](std::function<bool(const Way&)> test) {
        return [test](const Way& way) { return !test(way); };
    };
    const auto by = [](const char* reply) { return [reply](const Way& way) { return way.reply == reply; }; };
    struct Fit {
        const char* passage;
        std::function<bool(const Way&)> road;
        Matcher<std::string> lines;
    };
    const Fit fits[] = {
        // She learns that the generator wants gas only at the generator.
        {"No Hatch", unless(passed("no gas generator")), Not(HasSubstr("generator"))},
        {"No Hatch", passed("no gas generator"), HasSubstr("generator")},
        {"Options 2 Leave (NoKillbot=1)", unless(passed("no gas generator")), Not(HasSubstr("generator"))},
        {"Options 2 Leave (NoKillbot=1)", passed("no gas generator"), HasSubstr("generator")},
        // The painted horse is on the building, and the radio names the tribe.
        {"Kid", unless(passed("blood")), AllOf(Not(HasSubstr("horse")), Not(HasSubstr("tower crowd")))},
        {"Kid", holds("rht"), HasSubstr("Red Horse")},
        {"Drawings Fault", holds("kid"), HasSubstr("from the ridge")},
        {"Drawings Fault", passed("first wreck visit"), AllOf(HasSubstr("killbot"), Not(HasSubstr("wreck")))},
        {"Coming back ", by("I suppose so, yes."), AllOf(HasSubstr("shrug"), Not(HasSubstr("feed me")))},
        {"Coming back ", unless(by("I suppose so, yes.")),
         AllOf(HasSubstr("feed me"), Not(HasSubstr("shrug")))},
        // Only the question about her health has her say that nothing is broken.
        {"rest2", by("Are you unwell? Were you injured?"), HasSubstr("nothing's broken")},
        {"rest2", unless(by("Are you unwell? Were you injured?")), Not(HasSubstr("nothing's broken"))},
        // On the cliff road she met no deer, only its prints at the cave, told once as she arrives.
        {"Camping 3", unless(passed("stick throw")),
         AllOf(Not(HasSubstr("thinking about")), Not(HasSubstr("hoofprints")))},
        {"Camping 3 B", unless(passed("stick throw")),
         AllOf(Not(HasSubstr("thinking about")), Not(HasSubstr("hoofprints")))},
        {"Christina questions Sam", holds("alienproof"),
         AllOf(Not(HasSubstr("I mean")), Not(HasSubstr("knows the president")))},
        {"SID Mutated Life A", passed("keep moving"), Not(HasSubstr("Fervent"))},
        // Hurried past the deer, she never gave her view of sacrifice, so Sam cannot speak of it.
        {"SID Points out Similarities A2", passed("keep moving"),
         AllOf(Not(HasSubstr("kneel")), Not(HasSubstr("something else by it")))},
        {"SID Discuss Sacrifice A", passed("keep moving"), Not(HasSubstr("what sacrifice means to her"))},
    };
    Walk walk;
    Walk::Names passages;
    for (const Fit& fit : fits) {
        passages.insert(fit.passage);
    }
    const std::vector<Way> ways = walk.WaysInto(passages);
    for (const Fit& fit : fits) {
        int roads = 0;
        int misfits = 0;
        std::string firstMisfit;
        for (const Way& way : ways) {
            if (way.to.passage->name != fit.passage || !fit.road(way)) {
                continue;
            }
            ++roads;
            std::string lines;
            for (const std::string& line : walk.Shown(way.to)) {
                lines += line + "\n";
            }
            if (!fit.lines.Matches(lines) && misfits++ == 0) {
                firstMisfit = "from " + way.from.passage->name + ":\n" + lines;
            }
        }
        EXPECT_GT(roads, 0) << fit.passage;
        EXPECT_EQ(misfits, 0) << fit.passage << ", of " << roads << " roads, first " << firstMisfit;
    }
}

// All the stories write into one path.
TEST(ChapterWalk, NoPassageOfClockworkPassesForOneThatAChapterLooksFor) {
    const Walk walk;
    Walk::Names lookedFor;
    for (const Walk::Passage& passage : walk.passages()) {
        lookedFor.insert(passage.pathEntries.begin(), passage.pathEntries.end());
    }
    ASSERT_TRUE(lookedFor.contains("log library"));

    const auto clockwork = stories::MakeStory("Clockwork");
    for (const Vantle::PassagePtr& passage : clockwork->Passages) {
        EXPECT_FALSE(lookedFor.contains(engine::ToLower(passage->Name))) << passage->Name;
    }
}

}  // namespace
}  // namespace play
