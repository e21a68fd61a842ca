#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/text.h"
#include "stories/catalogue.h"
#include "tests/play/walk.h"
#include "tests/support/captured_log.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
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
    std::vector<std::string> past;  ///< having been through these passages, in lower case,
    std::string_view line;          ///< and so is not shown this, which the other roads are.
};

TEST(ChapterWalk, ALineThatARoadMakesUntrueIsNotShownOnIt) {
    const std::vector<LineOffTheRoad> cases = {
        // Sam has just pleaded to explain.
        {"Clem Side Track GO", "Clementine, you know I can explain.", {}, "> Clementine, I can explain."},
        // Where Sam told her of another world she set no test, and where she set one Sam told no such truth.
        {"Encounter 2-Begin", "", {"denied test b2"}, "> So whatever I failed back there is past."},
        {"Encounter 2-Begin", "", {"quiz failed"}, "> I told it the truth"},
        // Both questions that lead back here are answered, so she has asked this once already.
        {"Clem Question Loop",
         "",
         {"ibrida purpose", "be one"},
         "Have you any more questions weighing on you?"},
        // Sam named SID, and feared for its update, on reading Clementine's order.
        {"Intro to SID", "", {"assignments ai"}, "> SID, my A.I."},
        {"Intro to SID", "", {"assignments ai"}, "SID, my secret"},
    };
    Walk walk;
    std::map<std::string_view, std::vector<Walk::Way>> waysInto;
    for (const LineOffTheRoad& expected : cases) {
        if (!waysInto.contains(expected.passage)) {
            waysInto[expected.passage] = walk.WaysInto(expected.passage);
        }
        int onTheRoad = 0;
        int offTheRoad = 0;
        for (const Walk::Way& way : waysInto[expected.passage]) {
            const bool byTheReply = expected.reply.empty() || way.reply == expected.reply;
            const bool byThePast = std::ranges::all_of(
                expected.past, [&](const std::string& entry) { return way.to.path.contains(entry); });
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
