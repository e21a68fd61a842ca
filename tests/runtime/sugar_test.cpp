/*
 * Checks what the Sugar format adds to a story: framing passages, visit counts, time and turns,
 * parameters of embedded passages, random draws, and arrays and objects held in variables. Most
 * tests run inside a fixture that is itself a SugarStory, so they call the format's functions
 * directly or read the result through Page(). The test of time instead adds the story to a world
 * as a component, because its clock has to be moved by exact steps.
 */
#include <set>

#include "engine/core/random.h"
#include "runtime/formats/sugar/sugar_story.h"
#include "runtime/formats/sugar/sugar_values.h"
#include "tests/runtime/test_story.h"

namespace Vantle::StoryFormats::Sugar {
namespace {

using testing::ElementsAre;

using SugarFormat = StoryTest<SugarStory>;

// Joins the elements without a separator, which suits one-letter elements: "a", "x" and "c" read
// as "axc".
std::string Spelled(const StoryVar& array) {
    std::string letters;
    for (const StoryVar& element : array.Cast<SugarArray>()->Elements) {
        letters += element.ToString();
    }
    return letters;
}

TEST_F(SugarFormat, SpecialPassagesFrameTheBody) {
    Passages.Add("StoryInit", Says("init"));
    Passages.Add("PassageHeader", Says("head"));
    Play(Says("body"));
    EXPECT_EQ(Page(), "<StoryInit>|init|<PassageHeader>|head|<>|body");
    Passages.Add("PassageFooter", Says("foot"));
    // StoryInit does not run a second time, while the header does. The footer appears only now
    // because it was added after the first page. The body itself is embedded as a fragment without
    // a name, hence "<>".
    Begin();
    EXPECT_EQ(Page(), "<PassageHeader>|head|<>|body|<PassageFooter>|foot");
}

TEST_F(SugarFormat, VisitsAreCountedByNameAndByTag) {
    Passages.Add("Wood", {"wild", "dark"}, {});
    Passages.Add("Moor", {"wild"}, {});
    for (const char* name : {"Wood", "Moor", "Wood", "Moor", "Wood"}) {
        GoTo(name);
    }
    // Without a name the current passage is counted, here Wood with 3. Several names give the
    // smallest of their counts, so Wood 3 and Moor 2 make 2.
    EXPECT_EQ(visited(), 3);
    EXPECT_EQ(visited("Wood", "Moor"), 2);
    EXPECT_EQ(visitedTag("wild"), 5);
    // A passage must carry both tags to count, which leaves the three visits to Wood. Case matters
    // here, unlike in GetPassagesWithTag().
    EXPECT_EQ(visitedTag("wild", "dark"), 3);
    EXPECT_EQ(visitedTag("Wild"), 0);
    EXPECT_EQ(visitedTag(), 0);
    EXPECT_EQ(previous() + " to " + passage(), "Moor to Wood");
}

using SugarInAWorld = WorldTest;

TEST_F(SugarInAWorld, TimeAndTagsAreThePassagesAndTurnsCountOnlyLinks) {
    struct Hike : SugarStory {
        using SugarStory::tags, SugarStory::time, SugarStory::turns;
        std::string_view ClassName() const override { return "Hike"; }
    };
    auto& story = object.AddComponent<Hike>();
    story.Passages.Add("Start", []() -> StoryThread { co_yield Story::link("on", "Wood"); });
    story.Passages.Add("Wood", {"wild", "dark"}, {});
    // The first frame begins the story, and its 0.25 s are not counted. The next makes 62.5 ms and
    // the one after it 187.5 ms in total, two exact halves that round in opposite directions.
    Frame(0.25);
    Frame(0.0625);
    EXPECT_EQ(story.time(), 62);  // A half goes to the even neighbour.
    Frame(0.125);
    EXPECT_EQ(story.time(), 188);

    story.DoLink("on");
    EXPECT_EQ(story.time(), 0);
    EXPECT_THAT(story.tags(), ElementsAre("wild", "dark"));
    // Moves without using a link, so the turn count stays at the one made by DoLink().
    story.GoTo("Start");
    EXPECT_EQ(story.turns(), 1);
}

TEST_F(SugarFormat, AnEmbeddedPassageReadsItsParameters) {
    Passages.Add("Greet", [&]() -> StoryThread {
        co_yield text(parameter(0));
        co_yield text(parameter(1));
        // An index past the last parameter gives an unset value, as does any read outside an
        // embedded passage; a negative index throws.
        EXPECT_TRUE(parameter(2).IsEmpty());
        EXPECT_THROW(parameter(-1), std::out_of_range);
    });
    Play([&]() -> StoryThread {
        EXPECT_TRUE(parameter(0).IsEmpty());
        co_yield passage("Greet", "Sam", 7);
    });
    EXPECT_EQ(Page(), "<>|<Greet>|Sam|7");
}

TEST_F(SugarFormat, ChanceReachesBothEndsAndNoFurther) {
    // A fixed seed makes the draws repeat from run to run. With a random one, a hundred draws
    // could by chance miss one of the expected values.
    engine::Random::Shared() = engine::Random(1);
    std::set<int> numbers;
    std::set<std::string> picks;
    for (int draw = 0; draw < 100; ++draw) {
        numbers.insert(random(3));
        picks.insert(either("a", 2).ToString());
        EXPECT_NEAR(randomFloat(2, 3), 2.5, 0.5);
    }
    EXPECT_THAT(numbers, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(picks, ElementsAre("2", "a"));
    EXPECT_EQ(random(5, 5), 5);
    EXPECT_THROW(either(), std::out_of_range);
}

TEST_F(SugarFormat, ArraysAreSharedAndChangeInPlace) {
    const StoryVar letters = array("a", "x", "c");
    const StoryVar shared = v(letters);
    // The steps lead from "axc" over "abc" and "abcb" to "abcbe". Index 4 equals the length at
    // that point, so the insertion appends.
    arraySet(letters, 1, "b");
    arrayAdd(letters, "b");
    arrayInsert(letters, 4, "e");
    EXPECT_EQ(Spelled(shared), "abcbe");
    // Both positions refer to the array as it was before the call, and the removed elements come
    // back last first. Deleting by value then takes out both "b" and ignores the missing "z".
    EXPECT_EQ(Spelled(arrayDeleteAt(letters, 2, 4)), "ec");
    EXPECT_EQ(Spelled(arrayDelete(letters, "b", "z")), "bb");
    EXPECT_EQ(Spelled(shared), "a");

    EXPECT_THROW(arrayGet(letters, 1), std::out_of_range);
    // One element is left, so index 1 would still be valid for an insertion, but 2 is past the
    // end.
    EXPECT_THROW(arrayInsert(letters, 2, "z"), std::out_of_range);
    EXPECT_THROW(arrayLength("abc"), VarTypeException);
}

TEST_F(SugarFormat, ArraysAreSearchedByValue) {
    const StoryVar values = array(1, "b", 1.0);
    EXPECT_EQ(arrayIndexOf(values, "b"), 1);
    EXPECT_EQ(arrayIndexOf(values, "z"), -1);
    // A negative start counts from the end, so -3 is index 0 here. The text "1" equals both 1 and
    // 1.0, which makes 2.
    EXPECT_EQ(arrayCount(values, "1", -3), 2);
    EXPECT_FALSE(arrayContains(values, "b", 2));
    EXPECT_FALSE(arrayContains(values, 1, 9));
    // A single array argument is unpacked into the values to look for. In the next call 2 is such
    // a value too and not a start index, and it is missing.
    EXPECT_TRUE(arrayContainsAll(values, array("b", 1)));
    EXPECT_FALSE(arrayContainsAll(values, "b", 2));
    EXPECT_TRUE(arrayContainsAny(values, "b", 2));
    EXPECT_FALSE(arrayContainsAny(values));
}

TEST_F(SugarFormat, ObjectsAreBuiltFromPairs) {
    // Names are stored as text, so the number 2 becomes "2", and the later x replaces the earlier
    // one. Once y is added and "2" deleted, x and y remain.
    const StoryVar object = obj("x", 1, 2, "two", "x", 3);
    objSet(object, "y", 4);
    objDelete(object, "2");
    EXPECT_EQ(objGet(object, "x"), 3);
    EXPECT_TRUE(objGet(object, "X").IsEmpty());
    EXPECT_EQ(objLength(object), 2);
    EXPECT_THAT([] { return obj("x"); },
                Fails<VarTypeException>("To create an object you must pass an even number of parameters."));
    EXPECT_THAT([] { return obj(array(), 1); },
                Fails<VarTypeException>(
                    "To create an object, every odd parameter (an entry name) must be a string."));
}

}  // namespace
}  // namespace Vantle::StoryFormats::Sugar
