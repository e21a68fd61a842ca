/*
 * Drives a ScrollView through wheel, drag and direct position changes, and checks where its rows
 * end up on screen. The fixture fills the view with rows built on demand, recording each built row
 * by number and each tapped number. Position is measured from where the rows are seen, not from
 * the view's own contentY, so the checks hold even if the view changes that value itself. Motion
 * goes on after input, so tests wait before checking where it settles.
 */
#include "engine/ui/scroll_view.h"

#include <map>

#include "engine/ui/widgets.h"
#include "tests/engine/ui/stage.h"

namespace engine::ui {
namespace {

constexpr int kRows = 500;
constexpr double kRowHeight = 250;  // More than a row is guessed to have.
constexpr double kViewHeight = 1500;
// 500 * 250 - 1500 = 123500, which puts row 494 exactly at the top edge.
constexpr double kBottom = kRows * kRowHeight - kViewHeight;
constexpr double kX = 500;

/// A view at the bottom of many lazily made rows, each of them a button.
class Scrolling : public Stage {
protected:
    Scrolling() {
        for (int number = 0; number < kRows; ++number) {
            view.AddLazily([this, number](const Item& parent) {
                Item button = row.Instantiate(parent);
                button.As<Button>().OnClick([this, number] { tapped.push_back(number); });
                made[number] = button.As<Button>();
                return button;
            });
        }
        // Position 0 is the bottom end, not the top.
        view.SetVerticalPosition(0);
    }

    /// How much of the column is above the view, judging by where its rows are seen.
    double Scrolled() const {
        // The map runs in ascending order, so this finds the topmost row whose top edge is in
        // view. Row 496 seen at y = 100 gives 496 * 250 - 100 = 123900. Rows that are gone get -1
        // and are skipped.
        for (const auto& [number, item] : made) {
            const double y = item ? item.native()->mapToItem(view.native(), {}).y() : -1;
            if (y >= 0 && y < kViewHeight) {
                return number * kRowHeight - y;
            }
        }
        throw std::runtime_error("The view is blank.");
    }

    // Entries stay in the map after their row is destroyed, so made.size() counts rows ever built,
    // while this counts those that still exist.
    std::ptrdiff_t RowsAlive() const {
        return std::count_if(made.begin(), made.end(), [](const auto& each) { return bool(each.second); });
    }

    /// Pulls the rows down by 1000 and keeps hold of them.
    void Pull() {
        Press({kX, 200});
        for (int y = 300; y <= 1200; y += 100) {
            Move({kX, qreal(y)});
        }
    }

    void TurnWheel(int notches) {
        const QPointF at = Pixel({kX, 700});
        // The pixel delta is left empty, so only the angle delta carries the movement. Positive
        // notches scroll towards the top.
        QWheelEvent event(at, at, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window.native(), &event);
        Frame();
    }

    // The sizes in these two strings must match kViewHeight and kRowHeight, or Scrolled() computes
    // wrong positions.
    ScrollView view = Show<ScrollView>("ScrollView { width: 1080; height: 1500 }");
    Template row = Compile("Button { width: 1080; implicitHeight: 250 }");
    std::map<int, Item> made;
    std::vector<int> tapped;
};

TEST_F(Scrolling, TheWheelMovesItEvenlyAtAnyPace) {
    constexpr double kNotch = 240;
    TurnWheel(1);
    Wait(1000);
    EXPECT_NEAR(Scrolled(), kBottom - kNotch, 1);

    for (int notch = 0; notch < 10; ++notch) {
        TurnWheel(1);
    }
    Wait(1000);
    EXPECT_NEAR(Scrolled(), kBottom - 11 * kNotch, 1);

    // 30 notches down exceed the 11 turned up, so the view must stop at the end.
    TurnWheel(-30);
    Wait(1000);
    EXPECT_NEAR(Scrolled(), kBottom, 1);

    view.SetVertical(false);
    TurnWheel(1);
    Wait(1000);
    EXPECT_NEAR(Scrolled(), kBottom, 1);
}

TEST_F(Scrolling, TheViewHoldsStillWhileRowsAboveProveTallerThanGuessed) {
    for (int step = 1; step <= 100; ++step) {
        view.SetFloat("contentY", view.GetFloat("contentY") - 300);
        Frame();
        ASSERT_NEAR(Scrolled(), kBottom - 300 * step, 0.1);
    }
}

TEST_F(Scrolling, OnlyRowsNearTheViewExistAllTheWayToTheTop) {
    EXPECT_EQ(Scrolled(), kBottom);
    EXPECT_LT(made.size(), 20);
    EXPECT_FALSE(view.IsLastRowBelowView());

    // The turn limit ends the loop even if the view stops moving.
    for (int turn = 0; turn < kRows && Scrolled() > 0; ++turn) {
        TurnWheel(4);
        ASSERT_LT(RowsAlive(), 20);
    }
    Wait(1000);
    EXPECT_NEAR(Scrolled(), 0, 1);
    EXPECT_TRUE(view.IsLastRowBelowView());

    view.SetVerticalPosition(0);
    Frame();
    EXPECT_EQ(Scrolled(), kBottom);
}

TEST_F(Scrolling, ALastingRowLeavesTheTreeAndComesBack) {
    const Item lasting = view.Add(row);
    view.Add(row);
    view.SetFloat("contentY", 0);
    Frame();
    EXPECT_TRUE(lasting);
    EXPECT_FALSE(lasting.Parent());

    view.SetVerticalPosition(0);
    // The two added rows come last, so this one sits at 1500 - 500 = 1000.
    EXPECT_EQ(lasting.native()->mapToItem(view.native(), {}).y(), kViewHeight - 2 * kRowHeight);
}

TEST_F(Scrolling, ClearedInMidFlightItBeginsAgainAtTheTop) {
    TurnWheel(10);
    view.Clear();
    const Item first = view.Add(row);
    Wait(1000);
    EXPECT_EQ(view.rowCount(), 1);
    EXPECT_EQ(RowsAlive(), 0);
    // Wheel motion surviving Clear() would have shifted this row.
    EXPECT_EQ(first.native()->mapToItem(view.native(), {}).y(), 0);
}

TEST_F(Scrolling, TheNewestRowStaysInViewWhenTheViewShrinks) {
    Frame();
    view.SetHeight(kViewHeight - 400);
    Frame();
    EXPECT_EQ(Scrolled(), kBottom + 400);
}

class Dragging : public Scrolling, public testing::WithParamInterface<Pointer> {
protected:
    Dragging() { pointer = GetParam(); }
};

TEST_P(Dragging, RowsFollowADragAndOnlyATapPressesOne) {
    // At the bottom, y = 1400 falls in the last row, which spans 1250 to 1500.
    Tap({kX, kViewHeight - 100});
    Pull();
    const double before = Scrolled();
    Move({kX, 1400});
    EXPECT_NEAR(Scrolled(), before - 200, 3);
    Release({kX, 1400});
    EXPECT_EQ(tapped, std::vector{kRows - 1});
}

TEST_P(Dragging, AFlickCarriesOnAndComesToRest) {
    Pull();
    Release({kX, 1200});
    const double released = Scrolled();
    Wait(4000);
    const double rest = Scrolled();
    EXPECT_LT(rest, released - 500);
    Wait(200);
    // Exact equality shows that the motion has ended, not merely slowed.
    EXPECT_EQ(Scrolled(), rest);
}

TEST_P(Dragging, ALockedViewStaysPut) {
    view.SetVertical(false);
    Pull();
    Release({kX, 1200});
    EXPECT_EQ(Scrolled(), kBottom);
}

INSTANTIATE_TEST_SUITE_P(, Dragging, testing::Values(Pointer::Mouse, Pointer::Finger), PointerName);

}  // namespace
}  // namespace engine::ui
