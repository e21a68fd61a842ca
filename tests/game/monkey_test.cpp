// Taps, drags and key presses at random, on every screen.
#include <QQuickItem>
#include <algorithm>
#include <set>

#include "engine/ui/widgets.h"
#include "shell/app/scene_names.h"
#include "tests/game/dice.h"
#include "tests/play/playing.h"

namespace play {
namespace {

using engine::ui::Item;
using stories::Directive;
using stories::Line;
using stories::Reply;

// clang-format off
/// Two chapters with all that a chapter can do close together. Their lines count themselves.
std::vector<stories::Scene> Chapters() {
    // The numbers run on along every path: 1 to 5 in the first chapter, then 6, then 7 in either
    // "Fallen" or "Camp". CheckHistory reads only the last character, so they must stay single
    // digits. "Camp" asks for a third chapter, which is not among these two.
    return {{
        {1, "Start", {
            Line("SID: 1@set(Told+1)@"),
            Line("SID: 2@wait(1Hour)##notification(Two)##set(Told+1)@"),
            Reply("Left", "Audience"), Reply("Middle", "Audience"), Reply("Right", "Audience")}},
        {2, "Audience", {
            Line("HI-CLEM: 3@set(Told+1)##music(HiTrack)@"),
            Reply("Bow", "Verdict"), Reply("Kneel", "Verdict")}},
        {3, "Verdict", {Line("HI-CLEM: 4@set(Told+1)@"), Reply("Leave", "Hand-over")}},
        {4, "Hand-over", {
            Line("System: 5@set(Told+1)##set(Steps=2)then(On)@"),
            Directive("@LoadChapter(Chapter2)@")}},
    }, {
        {1, "Crossroads", {
            Line("Christina: 6@set(Told+1)@"),
            Reply("Fall", "Fallen"), Reply("Walk on", "Camp"), Reply("Jump", "Crossroads", "@GameOver()@")}},
        {2, "Fallen", {
            Line("System: 7@set(Told+1)@"),
            Directive("@GameOver()@"),
            Reply("Again", "Crossroads", "@GameOver()@")}},
        {3, "Camp", {Line("Christina: 7@set(Told+1)@"), Directive("@LoadChapter(Chapter3)@")}},
    }};
}
// clang-format on

const std::set<std::string> kScreens{"Accept", "Logo",         "Veil",         "ConfirmNewGame", "Continue",
                                     "Frame",  "Page",         "Logon",        "PopupWindow",    "Stories",
                                     "Cover",  "StoryChooser", "ConfirmReset", "Countdown"};

/// The beginnings of the log lines of all that happens at most once in a scene.
const Texts kOnceInAScene{"introText = ",
                          "[GameOverStats] New game routine",
                          "[GameOverStats] Initialize",
                          "[GameOverStats] Victory Routine:",
                          "[GameOverStats] Game Over Routine Finished",
                          "Starting game"};

// Appends to `found`, depth first. An inactive item is passed over with all that is in it.
void FindControls(const Item& parent, std::vector<Item>& found) {
    for (const Item& child : parent.Children()) {
        if (child.IsActive()) {
            // Asks whether the property exists, not whether it is true, so disabled controls are
            // found and tapped as well.
            if (child.native()->property("interactable").isValid()) {
                found.push_back(child);
            }
            FindControls(child, found);
        }
    }
}

class Monkey : public Playing, public testing::WithParamInterface<int> {
protected:
    void Relaunch() {
        Launch();
        // Emptied at a launch and at each scene load, so that every scene may log its lines once
        // more.
        _inThisScene.clear();
        game().world.sceneLoaded.Subscribe([this](const std::string&) { _inThisScene.clear(); });
    }

    void Act() {
        // Out of 1000 rolls, about 450 tap a control, 100 tap anywhere, 20 drag, 30 press a key,
        // 100 read on, 298 wait and 2 relaunch.
        const int roll = _random.Range(0, 1000);
        if (roll < 450) {
            tapAControl();
        } else if (roll < 550) {
            tap({anyX(), anyY()});
        } else if (roll < 570) {
            drag();
        } else if (roll < 600) {
            PressKey("O7-A "[_random.Range(0, 5)]);
        } else if (roll < 700) {
            readOn();
        } else if (roll < 998) {
            // The product of two draws runs from 0 to 2 but favours short waits; its mean is 0.5.
            Wait(_random.Range(0.0F, 1.0F) * _random.Range(0.0F, 2.0F));
        } else {
            Relaunch();
        }
    }

    /// The chapters' lines in the history follow on from each other, and have each been counted once.
    void CheckHistory() const {
        int last = 0;
        for (const std::string& record : History()) {
            if (!record.starts_with("Narrator: ") && !record.starts_with("player: ")) {
                const int number = record.back() - '0';
                // A history may begin with either chapter, so its first number is 1 or 6. After
                // that 6, 7 passes, while 5, 5 (a line told twice) and 3, 5 (a line lost) fail.
                ASSERT_TRUE(last == 0 ? number == 1 || number == 6 : number == last + 1)
                    << testing::PrintToString(History());
                last = number;
            }
        }
        // A history without chapter lines, such as Clockwork's, says nothing about the count. One
        // that begins at 6 must still match, as the five lines before it stay counted.
        if (last > 0) {
            ASSERT_EQ(Parameter("told"), last);
        }
    }

private:
    float anyX() { return _random.Range(0.0F, screen().width()); }
    float anyY() { return _random.Range(0.0F, screen().height()); }

    /// Once, or twice in a hurry.
    void tapAControl() {
        // The middle of the control is worked out from its place on screen, so the layout must be
        // up to date.
        screen().RefreshLayout();
        std::vector<Item> controls;
        FindControls(screen(), controls);
        if (controls.empty()) {
            return;
        }
        const QQuickItem& control = *controls[_random.Range(0, static_cast<int>(controls.size()))].native();
        const QPointF middle = control.mapToItem(screen().native(), control.boundingRect().center());
        tap(middle);
        // One time in three the same point is tapped again within 0.3 seconds, whatever is there
        // by then.
        if (_random.Range(0, 3) == 0) {
            Wait(_random.Range(0.0F, 0.3F));
            tap(middle);
        }
    }

    void tap(QPointF at) {
        // Tells `hear` that a start logged during this call came from a tap.
        _tapping = true;
        TapAt(static_cast<float>(at.x()), static_cast<float>(at.y()));
        _tapping = false;
    }

    /// Let go over a button, a drag clicks it as a tap does.
    void drag() {
        _tapping = true;
        Drag(anyX(), anyY(), anyY());
        _tapping = false;
    }

    /// Whatever has been done to it, a chapter that is under way comes to its replies or to the countdown.
    void readOn() {
        Frame();
        // Replies comes before Shown and Parameter because it reads on, and they must see the
        // state after that. Indexes from the number of chapters upwards are not chapters and are
        // left alone.
        if (_inThisScene.contains("Starting game") && Replies().empty() && Shown("Chat") &&
            Parameter("currentstory") < std::ssize(settings.chapters)) {
            // Of the passages above, only "Camp" leads to the countdown, and by then seven lines
            // have been counted.
            ASSERT_EQ(Saved("lastpassage"), "Camp");
            ASSERT_EQ(Parameter("told"), 7);
        }
    }

    void hear(engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
        // The chooser starts a story at a tap, and may do so any number of times.
        if (_tapping && line == "Starting game") {
            return;
        }
        for (const std::string& start : kOnceInAScene) {
            if (line.starts_with(start)) {
                // insert reports false if the beginning is already in the set, which means a
                // second time in this scene.
                EXPECT_TRUE(_inThisScene.insert(start).second) << "Twice: " << line;
            }
        }
    }

    engine::Random _random = Dice(GetParam());
    std::set<std::string> _inThisScene;
    bool _tapping = false;
    // Declared last, so it is built after the members that `hear` uses and destroyed before them.
    engine::LogSink _sink{std::bind_front(&Monkey::hear, this)};
};

TEST_P(Monkey, BreaksNothing) {
    constexpr int kLeastActions = 3'000;
    constexpr int kMostActions = 100'000;
    UseChapters(Chapters());
    Relaunch();

    std::set<std::string> unseen = kScreens;
    // Goes on for at least 3,000 actions, and beyond that until every screen has been seen.
    for (int actions = 0; actions < kLeastActions || !unseen.empty(); ++actions) {
        ASSERT_LT(actions, kMostActions) << "It never got to " << testing::PrintToString(unseen);
        Act();
        if (game().world.activeScene() == shell::kMainScene) {
            CheckHistory();
        }
        // Assertions in the helpers only leave the helper, so the test looks for failures after
        // each action and tells how many it took.
        ASSERT_FALSE(HasFailure()) << "after " << actions << " actions";
        std::erase_if(unseen, [this](const std::string& name) {
            const Item screen = Shown(name);
            // "Cover" counts as seen only when it shows a game over.
            return screen && (name != "Cover" || screen.GetBool("gameOver"));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, 4));

}  // namespace
}  // namespace play
