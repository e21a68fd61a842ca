/*
 * Tests the Harlowe format by playing small passages and comparing the page, a sketch of the
 * output with its parts joined by bars; a hook shows as its name after a #, a link in square
 * brackets. The fixture is itself the story, so tests call its macros directly. Most play a
 * passage first and then follow a link with Click or DoLink, whose action changes the page that is
 * already there.
 */
#include "runtime/formats/harlowe/harlowe_story.h"
#include "runtime/formats/harlowe/harlowe_values.h"
#include "tests/runtime/test_story.h"

namespace Vantle::StoryFormats::Harlowe {
namespace {

using enum HarloweEnchantCommand;
using testing::ElementsAre;

StoryVar Array(const auto&... values) {
    return std::make_shared<HarloweArray>(std::vector<StoryVar>{values...});
}

class HarloweFormat : public StoryTest<HarloweStory> {
protected:
    // The scope lives as long as the thread, so the text given out meanwhile belongs to the hook,
    // and without words the hook stays empty. The strings are taken by value because the thread
    // may run after the caller's arguments are gone.
    StoryThread Hook(std::string name, std::string words) {
        const StyleScope hook = styleScope("hook", name);
        if (!words.empty()) {
            co_yield text(words);
        }
    }

    /// Follows a link whose action is `action`.
    void Click(ThreadFunction action) { DoLink(link("click", "", std::move(action))); }
};

TEST_F(HarloweFormat, TaggedPassagesFrameTheBody) {
    // Added in another order than the page shows, so that the order seen is the format's own. The
    // capital in `Header` shows that a tag's case does not matter.
    for (const char* tag : {"debug-footer", "footer", "Header", "debug-header", "debug-startup", "startup"}) {
        Passages.Add(tag, {tag}, {});
    }
    DebugMode = true;
    Play(Says("body"));
    EXPECT_EQ(Page(), "<startup>|<debug-startup>|<debug-header>|<Header>|<>|body|<footer>|<debug-footer>");
    DebugMode = false;
    Begin();
    // The debug passages go with DebugMode, and `startup` is not shown again on this second Begin.
    EXPECT_EQ(Page(), "<Header>|<>|body|<footer>");
}

TEST_F(HarloweFormat, EachCommandHasItsPlace) {
    // A hookRef picks hooks by name, and case counts, so `A` misses `a`. A string picks the texts
    // that contain it: `nd` finds `end`, and Replace takes away the whole of it, not just the two
    // letters. It is no pattern, for `.` finds nothing.
    const struct {
        StoryVar reference;
        HarloweEnchantCommand command;
        std::string page;
    } cases[] = {
        {hookRef("a"), Replace, "<>|#a|<>|new|#empty|end|<>"},
        {hookRef("a"), Append, "<>|#a|old|<>|new|#empty|end|<>"},
        {hookRef("a"), Prepend, "<>|#a|<>|new|old|#empty|end|<>"},
        {hookRef("empty"), Append, "<>|#a|old|#empty|<>|new|end|<>"},
        {hookRef("A"), Replace, "<>|#a|old|#empty|end|<>"},
        {"nd", Replace, "<>|#a|old|#empty|<>|new|<>"},
        {"nd", Prepend, "<>|#a|old|#empty|<>|new|end|<>"},
        {"ol", Append, "<>|#a|old|<>|new|#empty|end|<>"},
        {".", Replace, "<>|#a|old|#empty|end|<>"},
    };
    for (const auto& each : cases) {
        Play([&]() -> StoryThread {
            co_yield Hook("a", "old");
            co_yield Hook("empty", "");
            co_yield text("end");
            co_yield enchant(each.reference, each.command, Says("new"));
        });
        EXPECT_EQ(Page(), each.page);
    }
}

TEST_F(HarloweFormat, AdjacentHooksOfOneNameAreBothEnchanted) {
    Lines removed;
    OnOutputRemoved.Subscribe([&](const OutputPtr& output) { removed.push_back(Sketch(output)); });
    Play([&]() -> StoryThread {
        co_yield Hook("c", "one");
        co_yield Hook("c", "two");
        co_yield enchant(hookRef("c"), Replace, Says("new"));
    });
    EXPECT_EQ(Page(), "<>|#c|<>|new|#c|<>|new|<>");
    EXPECT_THAT(removed, ElementsAre("one", "two"));
    // Output 6 is the second `new` and output 4 the second hook: what is put in belongs to the
    // hook around its place, not to the first match.
    EXPECT_EQ(Output()[6]->StyleGroup, Output()[4]);
}

TEST_F(HarloweFormat, AClickedWordMayReplaceTheQuestionAroundIt) {
    const ThreadFunction answer = [this] {
        return enchantHook("question", Replace, Says("So be it."), true);
    };
    Play([&]() -> StoryThread {
        {
            // Both scopes close at the end of this block, `word` before `question`, so the
            // enchantment that follows stands outside them.
            const StyleScope question = styleScope("hook", "question");
            co_yield text("Be");
            const StyleScope word = styleScope("hook", "word");
            co_yield text("strong");
            co_yield lineBreak();
            co_yield text("quick");
        }
        co_yield enchantIntoLink(hookRef("word"), answer);
    });
    EXPECT_EQ(Page(), "<>|#question|Be|#word|<>|[strong]|[quick]|<>");
    DoLink("quick");
    // The clicked `quick` stays as plain text, while everything else in the question goes,
    // `strong` and the hook around it included.
    EXPECT_EQ(Page(), "<>|#question|<>|quick|<>|So be it.|<>|<>");
}

TEST_F(HarloweFormat, EachMatchOfATextBecomesALink) {
    Play([&]() -> StoryThread {
        co_yield text("cat or bobcat?");
        co_yield enchantIntoLink("cat", Says("purr"));
    });
    DoLink(1);
    // A match need not be a whole word: the end of `bobcat` becomes a link too, and the text
    // between the matches stays plain.
    EXPECT_EQ(Page(), "<>|<>|[cat]| or bob|[cat]|?|<>|purr");
}

TEST_F(HarloweFormat, AFragmentGoesOnInPlaceAfterAnEnchantmentOfItsOwn) {
    Play([&]() -> StoryThread {
        co_yield Hook("early", "one");
        co_yield Hook("late", "two");
        co_yield text("end");
    });
    const ThreadFunction nested = [&]() -> StoryThread {
        co_yield text("before");
        // Output goes to an earlier place on the page for a while. Afterwards `after` must still
        // follow `before` inside `late`, not `ONE`.
        co_yield enchant(hookRef("early"), Replace, Says("ONE"));
        co_yield text("after");
    };
    Click([&] { return enchantHook("late", Replace, nested); });
    EXPECT_EQ(Page(), "<>|#early|<>|ONE|#late|<>|before|<>|after|end|<>");
}

TEST_F(HarloweFormat, AnAbortedEnchantmentLeavesNothingOpen) {
    Play([&] { return wrapFragmentWithHook("a", Says("old")); });
    // The thread ends without giving out any text. The next click must then write at the end of
    // the page and not inside `a`, which the null style group confirms.
    Click([&] { return enchantHook("a", Prepend, []() -> StoryThread { co_yield abort(); }); });
    Click(Says("last"));
    EXPECT_EQ(Page(), "<>|#a|<>|<>|old|<>|last");
    EXPECT_EQ(Output().back()->StyleGroup, nullptr);
}

// What this guards against shows under the sanitizers, when the fixture is destroyed.
TEST_F(HarloweFormat, AStoryMayEndWhilePausedInsideAnEnchantment) {
    Play([&] { return Hook("a", "old"); });
    OnOutput.Subscribe([this](const OutputPtr& output) {
        if (output->Text == "new") {
            Pause();
        }
    });
    Click([&] { return enchantHook("a", Replace, Says("new")); });
    // Output 1 is the hook `a`. That it is still current shows that the pause fell inside the
    // enchantment.
    EXPECT_EQ(CurrentStyleGroup(), Output()[1]);
}

TEST_F(HarloweFormat, ARunAbandonedWhilePausedInsideAnEnchantmentLeavesNothingBehind) {
    Lines logged;
    const engine::LogSink log([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    Play([&] { return Hook("a", "old"); });
    const engine::Subscription pausing = OnOutput.Listen([this](const OutputPtr& output) {
        if (output->Text == "new") {
            Pause();
        }
    });
    Click([&] { return enchantHook("a", Replace, Says("new")); });
    // The paused thread never reaches its end, so it is up to Abandon to leave the hook and clear
    // the insert stack.
    Abandon();
    EXPECT_EQ(CurrentStyleGroup(), nullptr);
    EXPECT_TRUE(InsertStack.empty());

    // Plays the same passage again without the click, so the old text must be back and nothing of
    // the abandoned run may show.
    Begin();
    EXPECT_EQ(Page(), "<>|#a|old");
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(HarloweFormat, ALiveGotoLeavesAtOnceAndEntersTheHistory) {
    Passages.Add("Later", [&]() -> StoryThread { co_yield text(macros1.history()); });
    Passages.Add("Next", []() -> StoryThread { co_yield abort("Later"); });
    const ThreadFunction leave = []() -> StoryThread { co_yield abort("Next"); };
    Play([&]() -> StoryThread { co_yield std::make_shared<HarloweLive>(60.0F, leave); });
    // The jumps went from Start by Next to Later. The history read in Later holds the passages
    // before it but not Later itself.
    EXPECT_EQ(Page(), "<>|Start,Next");
    EXPECT_TRUE(macros1.history().Contains("Next"));
    EXPECT_FALSE(macros1.history().Contains("next"));
}

TEST_F(HarloweFormat, ArraysJoinSubtractAndSpread) {
    // Subtraction works on sets: both 2s go, the 1 that stood twice is kept once, and 3 stays
    // because 3.0 does not count as the same value.
    EXPECT_EQ((Array(1, 2, 2, 3, 1) - Array(2, 3.0)).ToString(), "1,3");
    EXPECT_EQ(Array(1) + Array("a", true), Array(1, "a", true));
    EXPECT_NE(Array(1, 2), Array(1));
    EXPECT_FALSE(Array(1, 2) > Array(1));
    // A spread puts in its values one by one, where the array itself would have become a single
    // nested element.
    EXPECT_EQ(Array(std::make_shared<HarloweSpread>(Array(1, 2)), 3), Array(1, 2, 3));

    const StoryVar nested = Array(Array(1));
    const StoryVar copy = v(nested);
    // Changes the inner array of `nested` alone. Had `v` copied only the outer array, both would
    // read 2 and the result would be 22.
    nested.Cast<HarloweArray>()->Values[0].Cast<HarloweArray>()->Values[0] = 2;
    EXPECT_EQ(nested.ToString() + copy.ToString(), "21");
}

TEST_F(HarloweFormat, MisusedValuesFail) {
    EXPECT_THAT([] { return HarloweSpread(3); },
                Fails<VarTypeException>("Only an array, datamap or dataset can be spread"));
    // An array can be joined only with another array; a single value has to be wrapped first.
    EXPECT_THAT([] { return Array(1) + 1; },
                Fails<VarTypeException>("Cannot combine HarloweArray with Int32 using Add"));
    EXPECT_THAT(
        [] { return Array().ConvertValueTo<bool>(); },
        Fails<VarTypeException>("Cannot convert Vantle.StoryFormats.Harlowe.HarloweArray to System.Boolean"));
    EXPECT_THROW(hookRef("a").ToString(), NotSupportedException);
}

}  // namespace
}  // namespace Vantle::StoryFormats::Harlowe
