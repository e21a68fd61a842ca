#include <algorithm>
#include <cmath>
#include <map>

#include "engine/ui/widgets.h"
#include "tests/play/playing.h"

namespace play {
namespace {

using namespace stories;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

constexpr long kMinute = 60;
constexpr long kHour = 60 * kMinute;
constexpr long kDay = 24 * kHour;

class Reminders : public Playing {
protected:
    Reminders() {
        UseChapters({{
            {1,
             "Start",
             {Reply("Long", "Long"), Reply("Announced", "Announced"), Reply("Short", "Short"),
              Reply("Die", "Start", "@GameOver()@"), Reply("Doomed", "Doomed")}},
            {2, "Long", {Line("SID: Back.@wait(10min)@"), Reply("Again", "Start")}},
            {3,
             "Announced",
             {Line("SID: Back.@wait(10min)##notification(Sam, you there?)@"), Reply("Again", "Start")}},
            {4, "Short", {Line("SID: Back.@wait(4min)@"), Reply("Again", "Start")}},
            {5, "Doomed", {Line("SID: Bye.@GameOver()@"), Reply("Too late", "Start")}},
        }});
        NewGame();
    }

    /// By id, the seconds from `since` until each fires.
    std::map<int, long> Pending(engine::Instant since = {}) {
        std::map<int, long> pending;
        for (const auto& [id, notification] : game().notifications.Pending()) {
            const auto fireTime = std::chrono::floor<engine::Instant::duration>(notification.fireTime);
            pending[id] = std::lround(engine::SecondsBetween(since, fireTime));
        }
        return pending;
    }

    std::string TextOf(int id) { return game().notifications.Pending().at(id).text; }
};

TEST_F(Reminders, WaitingRepliesCallThePlayerBackWithinADailyAllowance) {
    Replies();
    EXPECT_THAT(Pending(clock.Now()),
                ElementsAre(Pair(2, 5 * kMinute), Pair(12, kDay + 5 * kMinute), Pair(22, 2 * kDay + 30),
                            Pair(32, 2 * kHour), Pair(42, 4 * kHour)));
    EXPECT_EQ(TextOf(2), "Response Needed.");
    Choose("Short");
    EXPECT_THAT(Pending(), IsEmpty());

    Replies();
    EXPECT_THAT(Pending(), ElementsAre(Key(32), Key(42)));
    clock.Advance(kDay);
    Choose("Again");
    Replies();
    EXPECT_EQ(Pending().size(), 5);
}

TEST_F(Reminders, ALongWaitEndsInOne) {
    Replies();
    clock.Advance(kDay);
    Choose("Long");
    EXPECT_THAT(Pending(DueTime().value()), ElementsAre(Pair(1, 0), Pair(11, kDay), Pair(21, 2 * kDay)));
    EXPECT_EQ(TextOf(1), "You have an Unread Message.");
}

TEST_F(Reminders, ALineWithItsOwnNotificationTakesItBackWhenItIsRead) {
    Choose("Announced");
    EXPECT_THAT(Pending(clock.Now()), ElementsAre(Pair(30, 630)));
    EXPECT_EQ(TextOf(30), "Sam, you there?");
    SkipAhead();
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(Reminders, NoneOutlivesTheGameItBelongsTo) {
    Choose("Announced");
    Quit();
    NewGame();
    EXPECT_THAT(Pending(), IsEmpty()) << "after a new game";

    Choose("Announced");
    PressKey('O');
    Tap("Yes");
    Frame();
    EXPECT_THAT(Pending(), IsEmpty()) << "after a reset";

    NewGame();
    Replies();
    game().notifications.Schedule(30, {"Tolvane", "Left over", {}, engine::After(clock.Now(), kDay)});
    Choose("Die");
    EXPECT_THAT(Pending(), IsEmpty()) << "after a game over";
}

TEST_F(Reminders, RepliesUnderTheGameOverCoverCallNobodyBackAndSpendNothing) {
    for (const bool killedInTheFade : {false, true}) {
        Choose("Doomed");
        WaitUntil([&] {
            return std::ranges::any_of(Find("MainWindow").FindAll<engine::ui::Button>("Reply"),
                                       &engine::ui::Button::IsInteractable);
        });
        ASSERT_GT(Shown("Cover").GetFloat("opacity"), 0);
        EXPECT_THAT(Pending(), IsEmpty());
        if (killedInTheFade) {
            Quit();
            Launch();
            EXPECT_THAT(Pending(), IsEmpty()) << "after a kill";
            Continue();
        } else {
            AwaitGameStart();
        }
        Replies();
        EXPECT_THAT(Pending(), ElementsAre(Key(2), Key(12), Key(22), Key(32), Key(42)));
    }
}

}  // namespace
}  // namespace play
