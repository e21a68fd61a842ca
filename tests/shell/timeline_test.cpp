/*
 * Plays tiny chapters on a test clock and checks when lines appear, what their directives change
 * and what a restart keeps. Each test sets its chapters before it starts a new game, then lets
 * time pass frame by frame, by waiting or by moving the clock. Results are read from the history,
 * the bubbles, the parameters, the saved values and the log. Several tests restart the game or
 * edit its save to show that lines are neither lost nor repeated.
 */
#include "shell/driver/story_manager.h"
#include "tests/play/playing.h"

namespace play {
namespace {

using namespace stories;
using testing::ElementsAre;
using testing::SizeIs;

class Timeline : public Playing {
protected:
    /// Seconds until the history next grows.
    double TimeToNextLine() {
        const double start = clock.SteadySeconds();
        for (const std::size_t lines = History().size(); History().size() == lines;) {
            Frame();
        }
        return clock.SteadySeconds() - start;
    }

    void PickStory(int index) { game().world.FindComponent<shell::StoryManager>()->PickStory(index); }

    /// Edits the save behind the game's back.
    void RestartWith(const char* key, const char* value) {
        game().store.SetString(key, value);
        // Committed before the restart, so that the next launch reads the edited value.
        game().store.Commit();
        Restart();
    }

    // Trust never reaches 9 here, so the second line stays hidden and the two-hour wait lies
    // behind it. Adding to Trust rather than setting it would reveal a line that took effect
    // twice.
    const Scene longWait{
        {1, "Start", {Line("SID: Ready."), Reply("Go", "Away")}},
        {2,
         "Away",
         {Line("SID: Leaving."), Line("SID: Never shown.@if(Trust=9)then(Show)@"),
          Line("SID: Back.@wait(2Hour)##set(Trust+1)@"), Reply("Again", "Start")}},
    };
};

TEST_F(Timeline, EachLineComesItsWaitAndItsTypingAfterTheOneBefore) {
    UseChapters({{{1,
                   "Start",
                   {Line("SID: One."), Directive("@wait(1min)@"), Blank(),
                    Line("Christina: Twenty-five letters, this@wait(10sec)@")}}}});
    NewGame();
    // A due time drops its fraction of a second, so a line may come up to a second early.
    EXPECT_NEAR(TimeToNextLine(), 1 + 1.96 - 0.4, 0.6);

    // The directive's 60 seconds and the line's own 10 make 70. At 65 the light must still be off,
    // and at 71 the typing has begun.
    Wait(65);
    EXPECT_EQ(Find("IncomingLight").GetColor("color").a, 0);
    Wait(6);
    EXPECT_EQ(Find("IncomingLight").GetColor("color").a, 1) << "she is typing";
    EXPECT_LT(TimeToNextLine(), 2.1);
    EXPECT_THAT(History(), ElementsAre("SID: One.", "Christina: Twenty-five letters, this"));
}

TEST_F(Timeline, WhatALineSetsDecidesTheLinesAndRepliesAfterIt) {
    UseChapters(
        {{{1,
           "Start",
           {Line("SID: Too early.@if(Trust=2)then(Show)@"), Line("SID: Set.@set(Trust=2)@"),
            Line("SID: Trusted.@if(Trust=2)then(Show)@"), Reply("Cold", "Start", "@if(Trust=2)then(Hide)@"),
            Reply("Warm", "Start", "@set(Trust-5)##if(Trust=2)then(Show)@")}}}});
    NewGame();
    // Warm needs Trust to be 2 and also lowers it by 5. It is offered because a reply's own change
    // waits until the reply is chosen; then 2 - 5 would give -3, which is held at 0.
    EXPECT_THAT(Replies(), ElementsAre("Warm"));
    EXPECT_THAT(History(), ElementsAre("SID: Set.", "SID: Trusted."));
    Choose("Warm");
    EXPECT_EQ(Parameter("trust"), 0) << "no parameter falls below zero";
}

TEST_F(Timeline, AMalformedDirectiveIsLoggedAndTheChatGoesOn) {
    UseChapters({{{1,
                   "Start",
                   {Line("SID: One.@set(Trust=high)##set(Mindset=1)@"),
                    Line("SID: Two.@if(Trust>=1)then(Hide)@"), Reply("On", "Start")}}}});
    NewGame();
    EXPECT_THAT(Replies(), ElementsAre("On"));
    EXPECT_THAT(History(), ElementsAre("SID: One.", "SID: Two."));
    // The second command is well formed but follows the malformed one, and is dropped with it.
    EXPECT_EQ(Parameter("mindset"), 0);

    // Taking the errors out leaves the list empty, so a repeat during the wait below would not be
    // hidden among them.
    EXPECT_THAT(std::exchange(errors, {}), testing::Contains("'high' is not a whole number."));
    Wait(5);  // Nor is it logged again at every frame.
}

TEST_F(Timeline, ALoadedChapterBeginsThreeSecondsLaterWithTheStepsBackedUp) {
    UseChapters(
        {{{1, "One", {Line("SID: Walk.@set(Steps=3)then(On)@"), Reply("On", "Hand over", "@set(Steps=0)@")}},
          {2, "Hand over", {Directive("@LoadChapter(Chapter2)@")}}},
         {{1, "Two", {Line("SID: Second."), Reply("Stay", "Two")}}}});
    NewGame();
    Replies();
    Wait(3);
    Choose("On");
    WaitUntil([this] { return TimesLogged("load chapter") == 1; });
    const double start = clock.SteadySeconds();
    while (Saved("path").find("Two/") == std::string::npos) {
        // Frames of 0.02 seconds keep the measured time within the tolerance of 0.05.
        Frame(0.02);
    }
    EXPECT_NEAR(clock.SteadySeconds() - start, 3, 0.05);
    EXPECT_GT(Parameter("footsteps"), 0);
    EXPECT_EQ(Parameter("backupfootsteps"), Parameter("footsteps"));
    EXPECT_THAT(Replies(), ElementsAre("Stay"));
}

TEST_F(Timeline, AKillAtAnyMomentOfAHandOverLosesAndDoublesNothing) {
    UseChapters({{{1, "Packing", {Line("SID: Packing.@LoadChapter(Chapter2)@"), Line("SID: Y")}}},
                 {{1, "Two", {Line("SID: First."), Line("SID: Second."), Reply("Stay", "Two")}}}});
    const auto linesShown = [this](std::size_t lines) {
        // The returned check outlives this call, so it keeps its own copy of `lines`.
        return [=, this] { return History().size() == lines; };
    };
    // Listed in the order in which a game reaches them. Every round starts a new game, so each
    // restart is tested on a fresh save.
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"the hand-over just read", linesShown(1)},
        {"the line after it shown", linesShown(2)},
        {"the next chapter begun", [this] { return Saved("path").ends_with("Two/"); }},
        {"a line of it shown", linesShown(3)},
    };
    for (const auto& [moment, reached] : moments) {
        Quit();
        NewGame();
        WaitUntil(reached);
        Restart();
        EXPECT_THAT(Replies(), ElementsAre("Stay")) << moment;
        // The line after the hand-over belongs to the old chapter and must still come before the
        // first line of the new one.
        EXPECT_THAT(History(), ElementsAre("SID: Packing.", "SID: Y", "SID: First.", "SID: Second."))
            << moment;
    }
}

TEST_F(Timeline, PickingTheStoryAgainDoublesNothing) {
    UseChapters({longWait});
    NewGame();
    Choose("Go");
    Replies();
    Restart();
    PickStory(0);
    PickStory(0);
    Choose("Again");
    Replies();
    // The restart and both picks happen between "Back." and "Again", so a replayed passage would
    // show up as extra bubbles there.
    EXPECT_THAT(Bubbles(), ElementsAre("Ready.", "Go", "Leaving.", "Back.", "Again", "Ready."));
    EXPECT_THAT(History(), SizeIs(6));
}

TEST_F(Timeline, ARestartKeepsALongWaitEvenBehindAHiddenLine) {
    UseChapters({longWait});
    NewGame();
    Choose("Go");
    TimeToNextLine();
    const auto due = DueTime();

    clock.Advance(3600);
    // Set for the rest of the test, so both later launches read the saved due time in another time
    // zone than the one it was saved in.
    const support::ScopedVariable travel("TZ", "JST-9");
    Restart();
    Wait(1);
    EXPECT_EQ(DueTime(), due);
    // Three entries are "Ready.", the reply "Go" and "Leaving."; the hidden line leaves none.
    EXPECT_THAT(History(), SizeIs(3));

    Quit();
    // The second hour completes the two-hour wait.
    clock.Advance(3600);
    Continue();
    EXPECT_LT(TimeToNextLine(), 0.2) << "it fell due while the game was closed";
    // One, not two: the line took effect a single time in spite of the restarts.
    EXPECT_EQ(Parameter("trust"), 1);
}

TEST_F(Timeline, ADueTimeThatCannotBeRightCountsAsAbsent) {
    UseChapters({longWait});
    NewGame();
    Choose("Go");
    TimeToNextLine();
    // The first cannot be read as a time; the second can, but lies absurdly far ahead. Either way
    // the wait starts over: 7200 seconds plus about 2 for the line itself.
    for (const char* garbled : {"half past never", "9999-01-01T00:00:00+00:00"}) {
        RestartWith("lastdialogtime", garbled);
        EXPECT_NEAR(engine::SecondsBetween(clock.Now(), DueTime().value()), 7202, 1) << garbled;
    }
}

TEST_F(Timeline, AnUnknownPassageBeginsTheStoryAtItsOwnStartUncut) {
    UseChapters({longWait});
    NewGame();
    Choose("Go");
    Restart();
    TimeToNextLine();
    RestartWith("lastpassage", "Deleted scene");
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("'Deleted scene' does not exist")));
    EXPECT_THAT(Replies(), ElementsAre("Go"));
    Restart();
    EXPECT_THAT(Replies(), ElementsAre("Go"));
    // One line of the lost passage had been read. Were that count carried over to the start, the
    // second "SID: Ready." would be skipped; the last restart must not add a third.
    EXPECT_THAT(History(), ElementsAre("SID: Ready.", "player: Go", "SID: Leaving.", "SID: Ready."));
}

}  // namespace
}  // namespace play
