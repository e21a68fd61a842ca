// From the terms to the first line of the story.
#include <algorithm>

#include "engine/ui/widgets.h"
#include "shell/app/intro_controller.h"
#include "tests/play/playing.h"
#include "tests/support/eventually.h"

namespace play {
namespace {

using namespace stories;
using namespace testing;
using engine::ui::Item;

// Two short chapters whose Trust values tell where a game stands. The first line of chapter one
// sets it to 5, On hands over to chapter two, and the first line there makes it 6. Fail then ends
// the game, so a return to 5 shows that chapter one's result was restored.
class Opening : public Playing {
protected:
    Opening() {
        UseChapters({
            {{1, "One", {Line("SID: First.@set(Trust=5)@"), Reply("On", "Hand over")}},
             {2, "Hand over", {Directive("@LoadChapter(Chapter2)@")}}},
            {{1, "Two", {Line("SID: Second.@set(Trust+1)@"), Reply("Fail", "Two", "@GameOver()@")}}},
        });
    }

    std::string Scene() const { return std::string(game().world.activeScene()); }

    // Counts on the game's clock in steps of 0.02 seconds and gives up after 200. A timeout does
    // not fail by itself but comes back as a time of about 200, which the caller's comparison has
    // to catch. The clock stays where the condition first held, so consecutive calls measure
    // consecutive stretches.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = clock.SteadySeconds();
        while (!condition() && clock.SteadySeconds() < start + 200) {
            Frame(0.02);
        }
        return clock.SteadySeconds() - start;
    }

    /// The second tap goes straight to the control, whatever has come to cover it.
    void TapTwice(std::string_view name) {
        const Item control = Shown(name);
        Tap(control);
        Wait(0.2);
        control.Invoke("clicked");
    }

    // The first run gets the terms out of the way, so the second launch passes them without a tap.
    // Returning just after the Terms scene is left gives the splash timings their starting point.
    void LaunchWithTermsAccepted() {
        ReachMainMenu();
        Launch();
        SecondsUntil([this] { return Scene() != "Terms"; });
    }
};

TEST_F(Opening, TheTermsAreAcceptedOnceAndOnlyWithTheBoxTicked) {
    settings.addresses.site = "nowhere";
    Launch();
    Tap("TermsOfService");
    Tap("PrivacyPolicy");
    EXPECT_THAT(log,
                IsSupersetOf({HasSubstr("nowhere/terms-of-service"), HasSubstr("nowhere/privacy-policy")}));

    Tap("AcceptAndContinue");
    Wait(2);
    EXPECT_FALSE(game().store.HasKey("privacy"));

    Tap("Accept");
    Wait(1);
    EXPECT_EQ(Find("AcceptAndContinue").GetFloat("opacity"), 1);
    Tap("AcceptAndContinue");
    Wait(0.4);
    // The first tap's fade is well under way here. Had this tap begun it anew, the opacity would
    // be back near 1 instead of under 0.3, and privacy would be stored later than expected below.
    Tap("AcceptAndContinue");
    Frame(0.02);
    EXPECT_LT(Find("AcceptAndContinue").GetFloat("opacity"), 0.3) << "The second tap began the fade again.";
    EXPECT_NEAR(SecondsUntil([this] { return Parameter("privacy") == 1; }), 0.2, 0.05);

    Launch();
    EXPECT_FALSE(Shown("Accept"));
    EXPECT_LT(SecondsUntil([this] { return Scene() == "Opening"; }), 0.1);
}

TEST_F(Opening, TheSplashesRunTheirCourseAndEndInTheDark) {
    LaunchWithTermsAccepted();
    EXPECT_NEAR(SecondsUntil([this] { return Scene() == "Splash"; }), 4.3 + 0.8, 0.1);

    const auto shown = [this](const char* image) { return Find(image).GetColor("color").a == 1; };
    EXPECT_NEAR(SecondsUntil([&] { return shown("Logo"); }), 1 + 0.6 + 1, 0.15);
    EXPECT_NEAR(SecondsUntil([&] { return shown("Veil"); }), 0.8 + 1, 0.15);
    Wait(0.4);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_TRUE(support::Eventually([this] { return Frame(), Scene() == "Tolvane"; }));
}

TEST_F(Opening, ATapSkipsASplash) {
    LaunchWithTermsAccepted();
    for (const char* next : {"Splash", "Tolvane"}) {
        Frame();
        TapAt(540, 960);
        // Frames of no length let the scene change without game time passing, so the splash cannot
        // have ended by running its course.
        EXPECT_TRUE(support::Eventually([&] { return Frame(0), Scene() == next; })) << next;
    }
}

TEST_F(Opening, TheIntroShowsEveryElementInTurnAndItsLastFrameWaits) {
    ReachMainMenu();
    EXPECT_FALSE(Shown("Continue"));
    TapTwice("NewGame");
    EXPECT_EQ(TimesLogged("introText = 0"), 1);

    const std::vector<Item> frames = Find("Intro").FindAll("Frame");
    for (const Item& frame : frames) {
        for (const Item& element : frame.Children()) {
            // Before each element starts, the exit must still be hidden and the element itself
            // clear, which also proves that the previous one was complete before this one began.
            EXPECT_FALSE(Shown("ExitIntro"));
            EXPECT_EQ(element.GetFloat("opacity"), 0);
            WaitUntil([&] { return element.GetFloat("opacity") == 1; }, 10);
            EXPECT_EQ(std::count_if(frames.begin(), frames.end(), std::mem_fn(&Item::IsActive)), 1);
        }
    }
    // Thirty idle seconds bring no page: the last frame stays until ExitIntro is tapped.
    Wait(30);
    EXPECT_FALSE(Shown("Page"));

    TapTwice("ExitIntro");
    EXPECT_FALSE(Shown("Frame"));
    AwaitGameStart();
    EXPECT_EQ(TimesLogged("Starting fade in: Words"), std::ssize(Find("Intro").FindAll("Words")));
    EXPECT_THAT(Replies(), ElementsAre("On"));
}

TEST_F(Opening, LeavingTheIntroBeforeItsLastFrameStopsTheFrames) {
    ReachMainMenu();
    TapTwice("NewGame");
    WaitUntil([this] { return bool(Shown("Frame")); });
    // Called directly, since the button is not shown before the last frame is complete.
    game().world.FindComponent<shell::IntroController>()->ExitIntro();

    WaitUntil([this] { return bool(Shown("Page")); });
    while (!Shown("Logon")) {
        ASSERT_FALSE(Shown("Frame"));
        Frame();
    }
    AwaitGameStart();
}

TEST_F(Opening, WithTheIntroSkippedThePrologueAndTheLogOnStillPlay) {
    ReachMainMenu();
    Tap("SkipIntro");
    Tap("NewGame");
    EXPECT_NEAR(SecondsUntil([this] { return Shown("Page") || Shown("Frame"); }), 0.5, 0.05);

    for (const Item& page : Find("Intro").FindAll("Page")) {
        const auto words = page.Children().back().As<engine::ui::Text>();
        WaitUntil([&] { return page.IsActive(); });
        Wait(0.2);
        // While a page is typed, its text ends in a run coloured #00FFFFFF. The pattern demands at
        // least one character there, so typing must still be unfinished after 0.2 seconds.
        EXPECT_THAT(words.text(), ContainsRegex("^<font color=\"#[1-9A-F].*#00FFFFFF\">[^<]+</font>$"));
        WaitUntil([&] { return page.GetFloat("opacity") < 1; });
        EXPECT_THAT(words.text(), Not(HasSubstr("<")));
        EXPECT_FALSE(Shown("Logon"));
    }

    WaitUntil([this] { return bool(Shown("Logon")); });
    const auto output = Find("Output").As<engine::ui::Text>();
    Texts typed;
    // The condition doubles as a recorder: it runs before each frame, so half-typed states such as
    // Dev are caught along with the finished lines.
    SecondsUntil([&] {
        typed.push_back(output.text());
        return Find("Loading").GetFloat("fill") == 1;
    });
    EXPECT_THAT(typed, IsSupersetOf({"Dev", "Device =Awake", "Doubts =None on Record"}));

    AwaitGameStart();
    Wait(0.5);
    EXPECT_FALSE(Shown("Logon") || Shown("Intro") || Shown("Title"));
    Launch();
    ReachMainMenu();
    EXPECT_TRUE(Find("SkipIntro").As<engine::ui::Toggle>().IsOn());
}

TEST_F(Opening, ASecondTapOnContinueStartsNoSecondGame) {
    NewGame();
    Replies();
    Launch();
    ReachMainMenu();
    log.clear();
    TapTwice("Continue");
    // Invoked past whatever covers it, while the game is already starting; it must neither start
    // another game nor ask for confirmation.
    Find("NewGame").Invoke("clicked");
    Wait(15);
    EXPECT_EQ(TimesLogged("Starting game"), 1);
    EXPECT_FALSE(Shown("ConfirmNewGame"));
    EXPECT_THAT(Bubbles(), ElementsAre("First."));
}

TEST_F(Opening, ANewGameAsksFirstAndWipesTheOldOneOnlyAfterTheIntro) {
    NewGame();
    Choose("On");
    Replies();
    Launch();
    ReachMainMenu();

    Tap("NewGame");
    EXPECT_FALSE(Shown("No"));
    Tap("Right");
    EXPECT_FALSE(Shown("Yes"));
    Tap("No");
    EXPECT_FALSE(Shown("ConfirmNewGame") || Shown("Intro"));

    Tap("NewGame");
    Tap("Yes");
    WaitUntil([this] { return bool(Shown("Logon")); });
    Restart();
    // Fail exists only in chapter two, so being able to choose it proves that the old game was
    // still stored when the log-on showed. Its game over takes Trust from 6 back to 5.
    Choose("Fail");
    AwaitGameStart();
    EXPECT_EQ(Parameter("trust"), 5) << "What chapter one left must outlast a game over.";

    Quit();
    NewGame();
    // Checked before the replies are awaited, because the first line sets Trust again.
    EXPECT_FALSE(game().store.HasKey("trust"));
    EXPECT_THAT(Replies(), ElementsAre("On"));
    EXPECT_THAT(History(), ElementsAre("SID: First."));
}

}  // namespace
}  // namespace play
