/*
 * Plays stories that end in a game over and checks what is lost and what is kept. In the first
 * chapter the game begins afresh with its settings intact; later it returns to the values held at
 * the chapter's start. The fixture has already started a game, so tests with stories of their own
 * replace the chapters and then restart or begin anew.
 */
#include "engine/ui/widgets.h"
#include "tests/play/playing.h"

namespace play {
namespace {

using namespace stories;
using testing::ElementsAre;
using testing::IsEmpty;

class GameOver : public Playing {
protected:
    GameOver() {
        UseChapters({
            {{1,
              "One",
              {Line("SID: First.@set(Suspicion=2)##set(Trust=5)##set(Steps=3)then(On)@"),
               Reply("On", "Hand over", "@set(Steps=0)@"), Reply("Fail", "Recycled")}},
             {2, "Hand over", {Directive("@LoadChapter(chapter2)@")}},
             {3,
              "Recycled",
              {Line("SID: Goodbye."), Directive("@GameOver()@"), Line("SID: Too late.@set(Trust=9)@"),
               Reply("Waste", "One", "@GameOver()@")}}},
            {{1,
              "Two",
              {Line("SID: Second.@set(Trust+1)##set(Siphon=1)##set(Steps=4)then(On)@"),
               Reply("Open the hatch", "Two", "@GameOver()@")}}},
        });
        NewGame();
    }
};

TEST_F(GameOver, InTheFirstChapterAllIsLostButTheSettings) {
    Tap("ShowMenu");
    Wait(0.5);
    Tap("MusicSwitch");
    Tap("ShowMenu");
    Wait(0.5);
    Choose("Fail");
    AwaitGameStart();

    // Checked before the replies are awaited, while the first line has not yet set Trust again.
    // Its absence also shows that the Trust=9 behind the game over left nothing.
    EXPECT_THAT(History(), IsEmpty());
    EXPECT_EQ(Saved("path"), "One/");
    EXPECT_FALSE(game().store.HasKey("trust"));
    for (const char* kept : {"musicon", "introText", "privacy", "started"}) {
        EXPECT_EQ(Parameter(kept), 1) << kept;
    }
    EXPECT_THAT(Replies(), ElementsAre("On", "Fail"));
    EXPECT_THAT(History(), ElementsAre("SID: First."));
}

TEST_F(GameOver, LaterItGoesBackToTheChaptersStartEveryTime) {
    Replies();
    // Gives the walker time to take steps. The reply then sets Steps to 0, so the count no longer
    // moves and can be compared after each death.
    Wait(10);
    Choose("On");
    const int steps = Parameter("footsteps");
    ASSERT_GT(steps, 0);

    // Each round takes Trust from 5 to 6 and back to 5, so a snapshot spoilt by the first death
    // would show in the second round. Siphon, first set in this chapter, disappears, and the steps
    // walked in it are not counted.
    for (int death = 0; death < 2; ++death) {
        Replies();
        Wait(5);
        EXPECT_EQ(Parameter("trust"), 6);
        Choose("Open the hatch");
        AwaitGameStart();

        EXPECT_EQ(Parameter("currentstory"), 1);
        EXPECT_EQ(Parameter("trust"), 5);
        EXPECT_FALSE(game().store.HasKey("siphon"));
        EXPECT_EQ(Parameter("suspicionactivated"), 1);
        EXPECT_EQ(Parameter("footsteps"), steps);
        EXPECT_EQ(Saved("tempkeys"), "#suspicion#trust#steps");
    }
}

TEST_F(GameOver, AReplyThatEndsTheGameStillLeadsWhereItPoints) {
    UseChapters({{{1, "One", {Line("SID: First."), Reply("Die", "Beyond", "@GameOver()@")}},
                  {2, "Beyond", {Line("SID: Beyond."), Reply("Back", "One")}}}});
    Restart();
    Choose("Die");
    AwaitGameStart();
    EXPECT_THAT(Replies(), ElementsAre("Back"));
    EXPECT_THAT(History(), ElementsAre("SID: Beyond."));
}

TEST_F(GameOver, DuringAHandOverItGoesBackToTheStartOfTheChapterHandedTo) {
    UseChapters({{{1, "One", {Line("SID: First.@set(Trust=5)@"), Reply("On", "Packing")}},
                  {2, "Packing", {Line("SID: Packing.@LoadChapter(chapter2)@"), Directive("@GameOver()@")}}},
                 {{1, "Two", {Line("SID: Second."), Reply("Stay", "Two")}}}});
    // The first round lets the fade finish, the second restarts in the middle of it; both must end
    // in the same place.
    for (const bool killedInTheFade : {false, true}) {
        Quit();
        NewGame();
        Choose("On");
        WaitUntil([this] { return Shown("Cover") && Shown("Cover").GetFloat("opacity") > 0; });
        if (killedInTheFade) {
            Restart();
        } else {
            AwaitGameStart();
        }
        // The snapshot taken at the hand-over is that of the next chapter's start.
        EXPECT_THAT(Replies(), ElementsAre("Stay")) << killedInTheFade;
        EXPECT_THAT(History(), ElementsAre("SID: Second.")) << killedInTheFade;
        EXPECT_EQ(Parameter("trust"), 5) << killedInTheFade;
    }
}

TEST_F(GameOver, NeitherAnotherDirectiveOfItsLineNorAReplyDuringTheFadeStartsASecondOne) {
    UseChapters({{{1,
                   "One",
                   {Line("SID: First."), Directive("@GameOver()##GameOver()@"),
                    Reply("Waste", "One", "@GameOver()@")}}}});
    Restart();
    // Games have already been started before this point, so only the difference counts.
    const long starts = TimesLogged("Starting game");
    while (!Shown("Reply")) {
        Frame();
    }
    Shown("Reply").Invoke("clicked");  // The cover would stop a finger.
    EXPECT_THAT(History(), IsEmpty());
    AwaitGameStart();
    Wait(2);
    EXPECT_EQ(TimesLogged("[GameOverStats] Game Over Routine: Resetting..."), 1);
    EXPECT_EQ(TimesLogged("Starting game"), starts + 1);
}

}  // namespace
}  // namespace play
