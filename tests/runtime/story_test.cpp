/*
 * Plays short coroutine bodies through a story and compares what it reports with what it shows.
 * The fixture is itself the story: its constructor subscribes to the story's signals and writes
 * one line for an event into a shared list, while Page() sketches the current outputs. A test
 * typically plays a body as Start, moves on with DoLink, GoTo, Begin or Resume, and then checks
 * the order of events, the page and the history. Link parsing and link equality are tested without
 * a running story, and the passage clock is tested in a world whose time the test advances.
 */
#include <array>

#include "tests/runtime/test_story.h"

namespace Vantle {
namespace {

using testing::ElementsAre;

class Machine : public StoryTest<PlainStory> {
protected:
    Machine() {
        // The names are picked by the enumerator's number, so they must stand in the order of
        // StoryState. A state numbered above 3 makes at() throw.
        OnStateChanged.Subscribe([this](StoryState state) {
            events.emplace_back(
                std::array{"Idle", "Playing", "Paused", "Exiting"}.at(static_cast<int>(state)));
        });
        OnPassageEnter.Subscribe(
            [this](const StoryPassage& entered) { events.push_back("enter " + entered.Name); });
        OnPassageDone.Subscribe([this](const StoryPassage& done) { events.push_back("done " + done.Name); });
        OnPassageExit.Subscribe([this](const StoryPassage& left) { events.push_back("exit " + left.Name); });
        OnOutput.Subscribe([this](const OutputPtr& output) { events.push_back(Sketch(output)); });
        // The common target of links and moves. Start is added by Play() instead, with a body
        // chosen by the test.
        Passages.Add("Hall", Says("hall"));
    }

    // Hands over the lines gathered since the last call and leaves the list empty, so that
    // successive expectations see only the events of their own step.
    Lines Events() { return std::exchange(events, {}); }

    Lines events;
};

TEST_F(Machine, FollowingALinkRaisesItsEventsInOrder) {
    Play([]() -> StoryThread {
        co_yield link("look = Look around", "", Says("dust"));
        // Yielding null adds neither an event nor an output: the expected list goes straight from
        // one link to the other.
        co_yield nullptr;
        co_yield link("Leave", "Hall", Says("bye"));
    });
    EXPECT_THAT(Events(),
                ElementsAre("Playing", "enter Start", "[Look around]", "[Leave]", "Idle", "done Start"));

    // The part before the equals sign is the link's name, found here without regard to case. There
    // is no exit: the action's text joins the same page, and Start is done a second time.
    DoLink("LOOK");
    EXPECT_THAT(Events(), ElementsAre("Playing", "dust", "Idle", "done Start"));
    EXPECT_EQ(Page(), "[Look around]|[Leave]|dust");

    // By index, counted from 0, this is Leave. Its action runs to the end while Start is still the
    // passage, so "bye" and a further "done Start" come before the exit.
    DoLink(1);
    EXPECT_EQ(Events(), (Lines{"Playing", "bye", "Idle", "done Start", "Exiting", "exit Start", "Playing",
                               "enter Hall", "hall", "Idle", "done Hall"}));
    EXPECT_EQ(Page(), "hall");
    // Both links count, although only one changed the passage, and the count outlives that change.
    // The history names passages that were left, so Hall is not in it yet.
    EXPECT_EQ(NumberOfLinksDone(), 2);
    EXPECT_THAT(PassageHistory(), ElementsAre("Start"));
    EXPECT_TRUE(IsFirstVisitToPassage());
    // Goes back to Start, which the history already holds, so this visit is no longer a first one.
    Begin();
    EXPECT_FALSE(IsFirstVisitToPassage());
}

TEST_F(Machine, NestedOutputsCarryTheOutermostEmbed) {
    const ThreadFunction inner = []() -> StoryThread { co_yield passage("Hall", 1, "two"); };
    Play([&]() -> StoryThread {
        co_yield fragment(inner);
        co_yield text("after");
    });
    EXPECT_EQ(Page(), "<>|<Hall>|hall|after");
    // Output 0 is the fragment, 1 the passage embedded in it and 2 that passage's text. The text
    // points to the fragment, not to the passage directly around it, while "after" lies outside
    // both and points to nothing.
    EXPECT_EQ(Output()[1]->EmbedInfo, Output()[0]);
    EXPECT_EQ(Output()[2]->EmbedInfo, Output()[0]);
    EXPECT_EQ(Output()[3]->EmbedInfo, nullptr);
}

TEST_F(Machine, AnAbortEndsEveryBodyAndTakesThePlaceOfTheLinksTarget) {
    std::string target;
    const ThreadFunction leave = [&]() -> StoryThread {
        // The scope lives in the coroutine's frame and closes when that frame is destroyed. An
        // abort must therefore destroy the frames of both bodies, or a style group would still be
        // current afterwards.
        const StyleScope inner = styleScope("hook", "inner");
        co_yield abort(target);
        ADD_FAILURE() << "The body went on.";
    };
    const ThreadFunction action = [&]() -> StoryThread {
        const StyleScope outer = styleScope("hook", "outer");
        co_yield leave();
        ADD_FAILURE() << "The enclosing body went on.";
    };
    Play([&]() -> StoryThread { co_yield link("go", "Nowhere", action); });

    // No passage is called Nowhere, so this step would fail if the link's own target were still
    // followed after the abort.
    DoLink("go");
    EXPECT_EQ(Page(), "[go]|#outer|#inner");
    EXPECT_EQ(CurrentStyleGroup(), nullptr);

    // The body holds the string by reference, so the same link now aborts to Hall, which is
    // entered in place of Nowhere.
    target = "Hall";
    DoLink("go");
    EXPECT_EQ(Page(), "hall");
}

TEST_F(Machine, AnErrorClosesTheScopesOfTheBodiesItLeaves) {
    const ThreadFunction failing = [&]() -> StoryThread {
        const StyleScope inner = styleScope("em", true);
        // The variable is unset, and a string has no rule for adding an unset value. The
        // expression throws before anything is yielded, while the scopes of both bodies are open.
        co_yield text("Let " + vars.she + " go");
    };
    const ThreadFunction body = [&]() -> StoryThread {
        const StyleScope outer = styleScope("em", true);
        co_yield fragment(failing);
    };
    // The exception travels through the fragment and out of Play(). The scopes are closed on the
    // way, but the state stays at Playing because the passage was not finished.
    EXPECT_THROW(Play(body), VarTypeException);
    EXPECT_EQ(CurrentStyleGroup(), nullptr);
    EXPECT_EQ(State(), StoryState::Playing);
}

TEST_F(Machine, TheInnermostScopeWinsAndMustCloseFirst) {
    Play([&]() -> StoryThread {
        StyleScope outer = styleScope(style("em", true) + style("size", 2));
        const StyleScope inner = styleScope("em", false);
        co_yield text("word");
        // The current style merges the open groups, and the inner one wins where both set a name:
        // em comes from inner, size from outer.
        EXPECT_EQ(StyleGroup(GetCurrentStyle()).ToString(), "(style-group:  em='false' size='2')");
        // Scopes must close in the reverse order of their opening. Local variables do so by
        // themselves, as C++ destroys them in reverse order of declaration; closing outer by hand
        // breaks the order and throws.
        EXPECT_THAT([&] { outer.Dispose(); },
                    Fails<InvalidOperationException>("Unexpected style group attempting to close."));
    });
    // The outputs are the outer group, the inner group and the text. A group's own output carries
    // the style around it and not the one it opens, so output 1 still has em true while the text
    // has em false.
    const StyleGroupPtr outer = As<StyleGroup>(Output()[0]);
    EXPECT_TRUE(Output()[2]->BelongsToStyleGroup(*outer));
    EXPECT_FALSE(outer->BelongsToStyleGroup(*outer));
    EXPECT_EQ(Output()[1]->GetAppliedStyle().Get<bool>("em"), true);
    EXPECT_EQ(Output()[2]->GetAppliedStyle().Get<bool>("em"), false);
    EXPECT_EQ(Output()[2]->GetAppliedStyle().Get<int>("size"), 2);
}

TEST_F(Machine, APauseHoldsTheRestOfTheBodyBack) {
    const engine::Subscription pausing = OnOutput.Listen([this](const OutputPtr&) { Pause(); });
    Play([&]() -> StoryThread {
        co_yield text("one");
        vars.x = 1;
        co_yield text("two");
    });
    // The pause takes hold at the yield, before the body is resumed, so the assignment between the
    // two texts has not run.
    EXPECT_TRUE(vars.x.IsEmpty());
    EXPECT_THAT([&] { Begin(); },
                Fails<InvalidOperationException>("The story is currently paused. Resume() must be called "
                                                 "before advancing to a different passage."));
    EXPECT_THAT([&] { Reset(); }, Fails<InvalidOperationException>("Can only reset a story that is Idle."));
    // The first call runs the body up to "two", whose output pauses the story again; the second
    // lets the body finish. The refused Begin() and Reset() have left the paused passage as it
    // was.
    Resume();
    Resume();
    EXPECT_EQ(Events(), (Lines{"Playing", "enter Start", "one", "Paused", "Playing", "two", "Paused",
                               "Playing", "Idle", "done Start"}));
}

TEST_F(Machine, APauseOnLeavingHoldsTheNextPassageBack) {
    Play(Says("start"));
    // Pauses between leaving Start and entering Hall. The old page stays up until Resume()
    // completes the move, and Start enters the history once.
    OnPassageExit.Subscribe([this](const StoryPassage&) { Pause(); });
    GoTo("Hall");
    EXPECT_EQ(Page(), "start");
    Resume();
    EXPECT_EQ(Page(), "hall");
    EXPECT_THAT(PassageHistory(), ElementsAre("Start"));
}

TEST_F(Machine, AHandlerMayPauseAndResumeAtOnce) {
    OnOutput.Subscribe([this](const OutputPtr&) {
        Pause();
        Resume();
    });
    Play([&]() -> StoryThread {
        const StyleScope scope = styleScope("hook", "a");
        co_yield text("one");
        co_yield text("two");
    });
    EXPECT_EQ(Page(), "#a|one|two");
    // The handler pauses and resumes for three outputs, the style group and two texts, while each
    // is still being announced. The body must neither run on twice nor finish twice because of it.
    EXPECT_EQ(std::ranges::count(events, "done Start"), 1);
}

TEST_F(Machine, ResumingAtOnceOnLeavingKeepsTheHistoryInOrder) {
    // Hall leaves at once for Yard, so a second exit follows closely on that of Start. The history
    // would be reversed if a move resumed inside a handler were carried through before the passage
    // being left was recorded.
    Passages.Add("Hall", []() -> StoryThread { co_yield abort("Yard"); });
    Passages.Add("Yard", Says("yard"));
    Play(Says("start"));
    OnPassageExit.Subscribe([&](const StoryPassage&) {
        Pause();
        Resume();
    });
    GoTo("Hall");
    EXPECT_EQ(PassageHistory(), (Lines{"Start", "Hall"}));
    EXPECT_EQ(Page(), "yard");
}

TEST_F(Machine, AStoryAbandonedFromInsideItsBodyLetsTheBodyGoOnEnteringAPassage) {
    Lines logged;
    const engine::LogSink log([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    const engine::Subscription abandoning = OnOutput.Listen([this](const OutputPtr& output) {
        // The group is announced while the body is still executing. A coroutine may be destroyed
        // only when it is suspended, so abandoning the story here cannot release the body at once.
        if (output->Kind() == OutputKind::StyleGroup) {
            Abandon();
        }
    });
    Play([&]() -> StoryThread {
        const StyleScope scope = styleScope("em", true);
        co_yield text("one");
        ADD_FAILURE() << "The body went on.";
    });
    // The abandoned story accepts a new passage. By then the old body's scope has to be closed,
    // without a line in the log.
    GoTo("Hall");
    EXPECT_EQ(Page(), "hall");
    EXPECT_EQ(CurrentStyleGroup(), nullptr);
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Machine, HandlersMayMoveTheStoryOnlyOnceItIsDone) {
    OnOutput.Subscribe([this](const OutputPtr&) {
        EXPECT_THAT(
            [&] { GoTo("Hall"); },
            Fails<InvalidOperationException>("The story can only be advanced when it is in the Idle state."));
        EXPECT_THAT(
            [&] { DoLink(link("on", "Hall")); },
            Fails<InvalidOperationException>("A link can be used only when the story is in the Idle state."));
    });
    OnPassageDone.Subscribe([this](const StoryPassage& done) {
        // Idle comes before the done event, so moving on is allowed here. The check of the name is
        // needed because Hall raises the same event and would otherwise be entered again without
        // end.
        if (done.Name == "Start") {
            GoTo("Hall");
        }
    });
    Play(Says("start"));
    EXPECT_EQ(Page(), "hall");
}

TEST_F(Machine, WhatIsMissingIsNamed) {
    GoTo("Hall");
    EXPECT_THAT(
        [&] { DoLink("up"); },
        Fails<StoryException>("There is no available link with the name 'up' in the passage 'Hall'."));
    EXPECT_THROW(DoLink(0), std::out_of_range);
    // The story is Idle here, where it can be neither paused nor resumed.
    EXPECT_THROW(Pause(), InvalidOperationException);
    EXPECT_THROW(Resume(), InvalidOperationException);
    // Passage names are matched with their case, unlike link names. The lookup fails after Hall
    // has been left, which is why the state remains Exiting.
    EXPECT_THAT([&] { GoTo("hall"); }, Fails<StoryException>("Passage 'hall' does not exist."));
    EXPECT_EQ(State(), StoryState::Exiting);
}

TEST_F(Machine, ARestoredMemoryReplacesVariablesAndHistory) {
    Play(Says("start"));
    vars.x = 2;
    GoTo("Hall");
    StoryMemory memory = SaveMemory();
    // PlainStory declares no variable of this name, so restoring must get past the entry without
    // throwing.
    memory.Variables.emplace_back("retired", true);

    vars.x = "text";
    vars.she = 1;
    Begin();
    RestoreMemory(memory);
    GoTo("Hall");
    // The saved 2 replaces the text, and she, unset when the memory was taken, is unset again. The
    // history holds Start once, so the visits made after saving are gone.
    EXPECT_EQ(vars.x.Cast<int>(), 2);
    EXPECT_TRUE(vars.she.IsEmpty());
    EXPECT_THAT(PassageHistory(), ElementsAre("Start"));
}

TEST_F(Machine, APassageOfTheSameNameReplacesTheFirst) {
    Passages.Add("Zoo", {"Wild"}, {});
    Passages.Add("ant", {"wild"}, {});
    Passages.Add("Bog", {"wild"}, {});
    Passages.Add("Bog", Says("drained"));
    // Hall from the fixture, Zoo, ant and a single Bog make four. The second Bog has no tags, so
    // it drops out of the search, which ignores case both in matching tags and in sorting names.
    EXPECT_EQ(Passages.size(), 4U);
    EXPECT_THAT(GetPassagesWithTag("WILD"), ElementsAre("ant", "Zoo"));
    GoTo("Bog");
    EXPECT_EQ(Page(), "drained");
}

TEST(Links, ANameEndsAtTheFirstEqualsSign) {
    // Spaces around the first sign are dropped, and later signs belong to the label. A name needs
    // at least one character: "=b" is all label, while in " =b" the single space is the name.
    const std::pair<std::string, std::string> cases[] = {
        {"north  = Climb", "[[north = Climb]]"},
        {"a=b=c", "[[a = b=c]]"},
        {"=b", "[[=b]]"},
        {" =b", "[[  = b]]"},
        {"a= ", "[[a = ]]"},
    };
    for (const auto& [text, form] : cases) {
        EXPECT_EQ(Story::link(text, "")->ToString(), form);
    }
    // With false as the last argument the text is not split: it prints as "a=b", where a parsed
    // name would give "a = b".
    EXPECT_EQ(StoryLink("a=b", "Hill", Says(""), false).ToString(), "[[a=b]] --> (fragment) --> Hill");
}

TEST(Links, AreEqualByLabelTargetAndAction) {
    struct Bodies {
        StoryThread One() { co_yield Story::text(1); }
        StoryThread Two() { co_yield Story::text(2); }
    } bodies;
    // A body given as an object and a member function can be compared, so One and Two tell two
    // otherwise equal links apart. The separately made links are compared by content, and a link's
    // name plays no part in it.
    const LinkPtr link = Story::link("go", "Hall", {&bodies, &Bodies::One});
    EXPECT_EQ(link, Story::link("name = go", "Hall", {&bodies, &Bodies::One}));
    EXPECT_NE(link, Story::link("go", "Hall", {&bodies, &Bodies::Two}));
    EXPECT_NE(link, Story::link("go", "Yard", {&bodies, &Bodies::One}));
    EXPECT_NE(link, LinkPtr());
}

using StoryInAWorld = WorldTest;

TEST_F(StoryInAWorld, BeginsByItselfAndLeavesPausesOutOfItsTime) {
    auto& story = object.AddComponent<PlainStory>();
    story.Passages.Add("Start", Says("start"));
    story.OnOutput.Subscribe([&](const OutputPtr&) { story.Pause(); });
    // The first frame begins the story, whose output pauses it at once, so the second quarter of a
    // second is not counted. The steps are exact in binary, which lets the times be compared
    // without a tolerance.
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(story.PassageTime(), 0);
    story.Resume();
    Frame(0.125);
    EXPECT_EQ(story.PassageTime(), 0.125);
}

}  // namespace
}  // namespace Vantle
