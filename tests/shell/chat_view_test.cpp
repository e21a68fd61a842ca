/*
 * Plays short stories on the chat screen and checks what a reader would see: the reply carousel,
 * text wrapping, the popup, the jump to the newest line, withheld names and the gauges. A test
 * sets its chapters, starts a new game, then waits for replies or chooses among them. Several
 * tests restart midway, so the screen rebuilt from the save must match the one built live.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "tests/play/playing.h"

namespace play {
namespace {

using namespace stories;
using namespace engine::ui;
using testing::ElementsAre;

using ChatView = Playing;

constexpr std::string_view kLongReply =
    "I have thought about this for a long time, longer than I would like to admit to you or to anyone, and "
    "I keep arriving at the same place, which is that I do not know, and that nobody else does either.";

TEST_F(ChatView, TheCarouselTurnsWithinItsEndsAndFreezesOnTheChoice) {
    UseChapters({{{1, "Start", {Reply("A", "End"), Reply("B", "End"), Reply("C", "End")}},
                  {2, "End", {Line("Done.")}}}});
    NewGame();
    Replies();
    const auto carousel = Find("Carousel");
    const auto shown = [&] { return Shown("Reply").Find<Text>("Text").text(); };
    const auto light = [&] { return Shown("Reply").Find("Light").GetColor("color").a; };
    EXPECT_FALSE(carousel.Find<Button>("Left").IsInteractable());
    double rising = 0;
    for (; light() < 1 && rising < 2; rising += 0.05) {
        Frame(0.05);
    }
    EXPECT_NEAR(rising, 0.45, 0.1) << "a waiting reply's light comes up in a third of a second";

    // The third tap finds C already last and must not wrap round to A. LeftEdge then steps back to
    // B, whose mark is at index 1.
    for (const char* expected : {"B", "C", "C"}) {
        Tap(carousel.Child("Right"));
        EXPECT_EQ(shown(), expected);
    }
    Frame();
    EXPECT_FALSE(Find("RightEdge").As<Button>().IsInteractable());
    Tap("LeftEdge");
    EXPECT_EQ(carousel.Find("Marks").Children()[1].GetColor("color"), engine::kWhite);

    Tap("Reply");
    // Both taps fall on the same choice, yet B may appear only once in the bubbles and the
    // history.
    Tap("Reply");
    EXPECT_THAT(Replies(), ElementsAre());
    EXPECT_THAT(Bubbles(), ElementsAre("B", "Done."));
    EXPECT_THAT(History(), ElementsAre("player: B", "Narrator: Done."));
}

TEST_F(ChatView, LongLinesAndRepliesWrapWithinTheirBoxes) {
    // Three hundred letters without a blank can only fit if the line is broken inside the word.
    const std::string unbroken = "SID: " + std::string(300, 'W');
    UseChapters({{{1, "Start", {Line(unbroken), Reply(kLongReply, "Both")}},
                  {2, "Both", {Reply("Short", "Start"), Reply(kLongReply, "Start")}}}});
    const auto expectShownTextsFit = [this] {
        Wait(1);
        for (const Text& text : Find("MainWindow").FindAll<Text>("Text")) {
            // Skips hidden texts and the one reply that fits on a line. The rest must take more
            // than three lines, which proves that they wrapped and gives the size checks below
            // their meaning.
            if (text.IsActive() && text.Parent().GetFloat("opacity") > 0 && text.text() != "Short") {
                EXPECT_GT(text.GetFloat("lineCount"), 3);
                EXPECT_LT(text.GetFloat("contentWidth"), text.Parent().width());
                EXPECT_LT(text.GetFloat("contentHeight"), text.Parent().height());
            }
        }
    };
    NewGame();
    Replies();
    expectShownTextsFit();
    Choose(kLongReply);
    Replies();
    Tap(Find("Carousel").Child("Right"));
    expectShownTextsFit();
    Restart();
    expectShownTextsFit();
}

TEST_F(ChatView, HierarchsSpeakInThePopupWhichOpensEmptyAndComesBackAfterARestart) {
    // HI-FIELDS speaks in the popup first and SID's line comes between, so Earlier. must be gone
    // when HI-CLEM begins. The reply Yes is chosen in that talk and shows in the popup, leaving
    // the main window with SID's line alone.
    UseChapters({{{1,
                   "Start",
                   {Line("HI-FIELDS: Earlier."), Line("SID: Quiet (I hope (truly))."), Line("HI-CLEM: One."),
                    Line("HI-CLEM: Two."), Reply("Yes", "More")}},
                  {2, "More", {Line("HI-CLEM: Three."), Reply("Leave", "Start")}}}});
    NewGame();
    Choose("Yes");
    for (int run = 0; run < 2; ++run) {
        Replies();
        Wait(1);
        EXPECT_FALSE(Find("PopupWindow").IsBelowScreen());
        EXPECT_THAT(Bubbles("PopupWindow"), ElementsAre("One.", "Two.", "Yes", "Three."));
        EXPECT_THAT(Bubbles(), ElementsAre("Quiet (I hope (truly))."));
        for (const Text& text : Find("PopupWindow").FindAll<Text>("Text")) {
            // Leaves out Yes, the player's own bubble, which has no full stop. Of the rest, Two.
            // must be aligned right, and One. and Three. must not.
            if (text.text().ends_with('.')) {
                EXPECT_EQ(text.Parent().Parent().GetBool("alignRight"), text.text() == "Two.")
                    << "they alternate";
            }
        }
        Restart();
    }
}

TEST_F(ChatView, AReaderFarBackInTheHistoryCanJumpToTheNewestLine) {
    UseChapters({{{1, "Start", {Line("SID: One."), Line("SID: Two."), Reply("Again", "Start")}}}});
    NewGame();
    for (int turn = 0; turn < 30; ++turn) {
        Choose("Again");
    }
    Restart();
    Replies();
    Wait(2);
    EXPECT_FALSE(Shown("GoToRecent"));

    Drag(500, 500, 1700);
    Wait(3);
    Tap("GoToRecent");
    Wait(3);
    EXPECT_FALSE(Shown("GoToRecent"));
    EXPECT_EQ(Find("MainWindow").As<ScrollView>().verticalPosition(), 0);
}

// Her bubbles lack her name until a line of hers says it, but the chapters after the first know it.
TEST_F(ChatView, ANameKeptBackIsGivenByTheLineThatSaysItOrByTheNextChapter) {
    // SID saying the name does not give it away, and her own line with the plural is still
    // captioned Unknown.
    UseChapters({{{1,
                   "One",
                   {Line("Christina: Who is this?"), Line("SID: Christina, it seems."),
                    Line("Christina: Christinas are rare.@LoadChapter(Chapter2)@")}}},
                 {{1, "Two", {Line("Christina: Still me."), Reply("Stay", "Two")}}}});
    NewGame();
    Replies();
    EXPECT_THAT(CaptionedBubbles(), ElementsAre("Unknown: Who is this?", "SID: Christina, it seems.",
                                                "Unknown: Christinas are rare.", "Christina: Still me."));
}

class Gauges : public Playing {
protected:
    /// The readings of heart, suspicion, mindset and steps.
    Texts Readings() {
        Texts readings;
        for (const Text& reading : screen().FindAll<Text>("Reading")) {
            readings.push_back(reading.text());
        }
        return readings;
    }
};

TEST_F(Gauges, ShowTheirParametersWhileOnAndComeBackOnAfterARestart) {
    // The readings put stored values into words: suspicion 0 shows as 1TB and 14 as 10TB, mindset
    // 4 as Cynical and 5 as Optimistic. Steps is not turned on here, so it shows dashes
    // throughout, as heart does once the passage Next has turned it off.
    UseChapters(
        {{{1,
           "Start",
           {Directive("@set(Suspicion)then(On)##set(Mindset=4)then(On)##set(Heart=3)then(On)@"),
            Directive("@set(Suspicion=0)@"), Reply("Next", "Next", "@set(Suspicion+14)##set(Mindset+1)@")}},
          {2, "Next", {Directive("@set(Heart)then(Off)@"), Reply("Stay", "Next")}}}});
    NewGame();
    Replies();
    Wait(2);
    EXPECT_THAT(Readings(), ElementsAre(testing::MatchesRegex("14[3-9]BPM"), "1TB", "Cynical", "--------"));
    Choose("Next");
    Replies();
    EXPECT_THAT(Readings(), ElementsAre("--------", "10TB", "Optimistic", "--------"));
    Restart();
    EXPECT_THAT(Readings(), ElementsAre("--------", "10TB", "Optimistic", "--------"));
}

TEST_F(Gauges, StepsAreCountedAtTheWalkersPace) {
    UseChapters({{{1, "Start", {Reply("Walk", "Walk", "@set(Steps=2)then(On)@")}},
                  {2, "Walk", {Reply("Halt", "Start", "@set(Steps=0)@")}}}});
    NewGame();
    Choose("Walk");
    for (int frame = 0; frame < 20 * 60; ++frame) {
        Frame(1.0 / 60);
    }
    const int steps = Parameter("footsteps");
    // The 1200 frames of a sixtieth make 20 seconds, and a step every 0.714 seconds gives about
    // 28.
    EXPECT_NEAR(steps, 20 / 0.714, 1.5);
    Choose("Halt");
    Wait(5);
    // Five more seconds after Halt must not add a step.
    EXPECT_EQ(Readings().back(), std::to_string(steps));
}

}  // namespace
}  // namespace play
