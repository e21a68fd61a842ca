// The window at the end of the last chapter.
#include <algorithm>

#include "tests/play/playing.h"
#include "tests/support/eventually.h"
#include "tests/support/web_server.h"

namespace play {
namespace {

using namespace stories;
using namespace std::chrono_literals;
using support::WebServer;

constexpr std::string_view kNoDate = "The date is still to be announced.";

// Plays a single chapter whose end brings up the countdown, with the release date supplied by a
// web server inside the test.
class Countdown : public Playing {
protected:
    Countdown() {
        // The line loads a chapter that is not in the list while Trust is 0, and adds 1 to Trust
        // after that. A line told twice would therefore show as a Trust above 1.
        UseChapters(
            {{{1,
               "End",
               {Line("SID: That is all.@if(Trust=0)then(Show)##LoadChapter(Unwritten)##set(Trust+1)@")}}}});
        server.Trust();
        settings.addresses.dateFile = server.Url("/date");
    }

    static std::string DateFile(const std::string& date) {
        return WebServer::Response("200 OK", "<ChapterDate><date>" + date + "</date></ChapterDate>");
    }

    void PlayToTheEnd() {
        NewGame();
        WaitUntil([this] { return bool(Shown("Countdown")); });
    }

    void Download(const std::string& response) {
        server.Answer("/date", response);
        // Emptied so that the message of an earlier launch is not mistaken for this one when a
        // test downloads several times. The answer has to be in place before the launch.
        log.clear();
        Launch();
        ReachMainMenu();
        // A failed ASSERT only leaves this helper, and the calling test goes on. Frame(0) runs the
        // game without moving its clock while the answer is on its way.
        ASSERT_TRUE(support::Eventually([this] {
            Frame(0);
            return std::find(log.begin(), log.end(), "Finished downloading date xml") != log.end();
        }));
        Frame(0);
    }

    std::string Timer() const { return Find("Timer").GetText("text"); }
    std::string Heading() const { return Find("Heading").GetText("text"); }

    WebServer server;
};

TEST_F(Countdown, CountsDownToTheReleaseAndThenSaysItIsNear) {
    const engine::Instant release = std::chrono::sys_days(2026y / 11 / 1);
    Download(DateFile("11/01/2026 00:00:00"));

    // Leaves 49 h, 5 min and 3.5 s. The hours are not turned into days, the parts are not padded
    // with zeros, and the half second is dropped, which gives " 49:5:3".
    Frame(engine::SecondsBetween(clock.Now(), release - 49h - 5min - 3500ms));
    EXPECT_EQ(Heading(), "The next chapter will be available in:");
    EXPECT_EQ(Timer(), " 49:5:3");
    Frame(engine::SecondsBetween(clock.Now(), release - 59500ms));
    EXPECT_EQ(Timer(), " 0:0:59");
    // Half a second past the release, so the heading empties and the closing notice takes the
    // timer's place.
    Frame(60);
    EXPECT_EQ(Heading(), "");
    EXPECT_EQ(Timer(), "The next chapter will be out soon, make sure your application is updated.");
}

TEST_F(Countdown, ABadAnswerLeavesItWithoutADate) {
    // A failed request, an answer without a date element, and a date whose month is 31 end in the
    // same notice.
    for (const std::string& response :
         {WebServer::Response("404 Not Found"), WebServer::Response("200 OK", "<html>Welcome</html>"),
          DateFile("31/31/2026 00:00:00")}) {
        Download(response);
        EXPECT_EQ(Timer(), kNoDate) << response;
    }
}

TEST_F(Countdown, AServerThatNeverAnswersHoldsNothingUp) {
    // No answer is set for the date, so the window has to open and close without one.
    PlayToTheEnd();
    EXPECT_EQ(Timer(), kNoDate);
    Tap("CloseCountdown");
    EXPECT_FALSE(Shown("Countdown"));
}

TEST_F(Countdown, ARestartShowsItAgainAndRetellsNothing) {
    PlayToTheEnd();
    for (int restarts = 0; restarts < 2; ++restarts) {
        Restart();
        WaitUntil([this] { return bool(Shown("Countdown")); });
        // Gives a retold line time to appear before the history and Trust are checked.
        Wait(10);
        EXPECT_TRUE(Shown("Countdown"));
    }
    EXPECT_THAT(History(), testing::ElementsAre("SID: That is all."));
    EXPECT_EQ(Parameter("trust"), 1);
}

TEST_F(Countdown, ItsEpilogueHoldsRollsByItsOwnHeightAndBeginsAgain) {
    PlayToTheEnd();
    const engine::ui::Item epilogue = Find("Epilogue");
    Frame(0);
    const float top = epilogue.y();
    EXPECT_NEAR(top, epilogue.Parent().height() / 2, 1);

    WaitUntil([&] { return epilogue.y() < top; }, 1.5);
    const float rolling = epilogue.y();
    Wait(5);
    // The epilogue rolls at 20 units a second, so five seconds move it by 100.
    EXPECT_NEAR(rolling - epilogue.y(), 5 * 20, 0.1);

    // It travels exactly its own height and then stands at its starting position again. Both waits
    // compare with ==, so the movement has to end on these values and not merely pass them.
    WaitUntil([&] { return epilogue.y() == top - epilogue.height(); });
    WaitUntil([&] { return epilogue.y() == top; }, 1.5);
}

}  // namespace
}  // namespace play
