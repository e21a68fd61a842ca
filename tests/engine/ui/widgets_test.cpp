/*
 * Tests the QML widgets through their C++ handles: what they draw, read from grabbed pixels, where
 * they lie, and which callbacks they make. Tests of looks and geometry run once on a plain stage.
 * Those of controls run once with a mouse and once with a finger, through the same presses and
 * releases. Both count on the stage's manual clock, so nothing that follows it moves between
 * frames.
 */
#include "engine/ui/widgets.h"

#include "tests/engine/ui/stage.h"

namespace engine::ui {
namespace {

class Widgets : public Stage {
protected:
    QColor ColorAt(QPointF at) const { return window.native().grabWindow().pixelColor(Pixel(at)); }

    // The match is exact, alpha included, so the blended edges of a letter do not count. It takes
    // letters large enough to have solid pixels inside.
    bool Shows(QRgb color) const {
        const QImage picture = window.native().grabWindow();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == color) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(Widgets, OnlyColourTagsActAndOnlyInMarkup) {
    constexpr QRgb kRed = qRgb(255, 0, 0);
    const auto label = Show<Text>("Label { fontSize: 120 }");
    const auto widthOf = [&](std::string_view plain) {
        label.SetText(plain);
        return label.width();
    };
    const float word = widthOf("HH");
    // Measured as plain text, every character of the tag and the entity has its width. The last
    // check expects the same width from markup, so neither is interpreted there.
    const float tagged = widthOf("<b>H</b>&amp;");

    EXPECT_GT(widthOf("H<color=#FF0000FF>H</color>"), 2 * word);
    EXPECT_FALSE(Shows(kRed));

    label.SetMarkup("H<color=#FF0000FF>H</color>");
    EXPECT_NEAR(label.width(), word, 1);
    EXPECT_TRUE(Shows(kRed));
    EXPECT_TRUE(Shows(qRgb(0, 0, 0)));

    // The digits are read as RRGGBBAA, so this is red with no opacity and nothing shows. Read in
    // Qt's own order, AARRGGBB, it would be opaque black.
    label.SetMarkup("<color=#FF000000>HH</color>");
    EXPECT_FALSE(Shows(kRed) || Shows(qRgb(0, 0, 0)));

    label.SetMarkup("<b>H</b>&amp;");
    EXPECT_NEAR(label.width(), tagged, 1);
}

TEST_F(Widgets, ASliderKeepsWithinItsRange) {
    const auto slider = Show<Slider>("Slider { minValue: 2; maxValue: 10 }");
    // For 4 the fraction is (4 - 2) / (10 - 2) = 0.25; the values outside the range give its ends,
    // 0 and 1.
    for (const auto& [value, fraction] : {std::pair{4.0F, 0.25F}, {-1.0F, 0.0F}, {14.0F, 1.0F}}) {
        slider.SetValue(value);
        EXPECT_EQ(slider.GetFloat("fraction"), fraction);
    }
}

TEST_F(Widgets, AColourBlendedFrameByFrameArrives) {
    const auto image = Show<Image>("Rectangle { width: 100; height: 100; color: 'black' }");
    // Each step covers 3% of what is left, so after 300 about 0.01% remains, far less than one of
    // 255 levels. Were the colour rounded to 8 bits at each step, it would stall some 16 levels
    // short of white, where 3% rounds to nothing.
    for (int frame = 0; frame < 300; ++frame) {
        image.SetColor(Lerp(image.color(), kWhite, 0.03F));
    }
    EXPECT_EQ(ColorAt({50, 50}), Qt::white);
}

TEST_F(Widgets, AStencilFollowsItsLightItsShapeAndItsPlace) {
    // The drawing is two units wide on 200, so the bar covers x from 0 to 100 in column 0 and from
    // 100 to 200 in column 1.
    const auto stencil = Show<Image>(R"(Stencil {
        property int column
        width: 200; height: 200; ink: "yellow"
        svg: `<svg viewBox="0 0 2 2"><rect x="${column}" width="1" height="2"/></svg>`
    })");
    EXPECT_EQ(ColorAt({50, 50}), Qt::yellow);
    EXPECT_EQ(ColorAt({150, 50}), Qt::white);

    // The colour multiplies the ink: yellow (1, 1, 0) by cyan (0, 1, 1) leaves green (0, 1, 0).
    stencil.SetColor({0, 1, 1, 1});
    EXPECT_EQ(ColorAt({50, 50}), Qt::green);

    stencil.SetFloat("column", 1);
    EXPECT_EQ(ColorAt({150, 50}), Qt::green);

    stencil.SetY(300);
    EXPECT_EQ(ColorAt({150, 50}), Qt::white);
    EXPECT_EQ(ColorAt({150, 350}), Qt::green);
}

TEST_F(Widgets, AFitterTakesTheLargestRectangleOfItsShape) {
    const Item frame = Show("Item { width: 600; height: 400; AspectRatioFitter { visible: false } }");
    const AspectRatioFitter fitter = AspectRatioFitter::AllIn(frame).at(0);
    const auto area = [&] { return QRectF(fitter.native()->position(), fitter.native()->size()); };

    // The frame's own ratio is 1.5. At 3 the width binds: 600 / 3 = 200 high, with 100 left above
    // and below. At 0.5 the height binds: 400 * 0.5 = 200 wide, with 200 left on either side.
    fitter.SetAspectRatio(3);
    EXPECT_EQ(area(), QRectF(0, 100, 600, 200));
    fitter.SetAspectRatio(0.5);
    EXPECT_EQ(area(), QRectF(200, 0, 200, 400));
}

TEST_F(Widgets, AnAnimatorMovesWithTheWorldsTimeAlone) {
    const auto animator = Show<Animator>(R"(Animator {
        id: animator
        property bool open
        signal press()
        onPress: open = !open
        states: State { name: "Open"; when: animator.open; PropertyChanges { target: animator; y: 1000 } }
        transitions: Transition {
            enabled: animator.enabled
            SequentialAnimation {
                NumberAnimation { property: "y"; duration: 1000 }
                ScriptAction { script: animator.finished() }
            }
        }
    })");
    int ends = 0;
    animator.OnFinished([&] { ++ends; });

    // Twice, since the animations' own clock stops and starts in between.
    for (const float end : {1000.0F, 0.0F}) {
        Wait(3000);
        animator.SetTrigger("Press");
        Wait(500);
        // Half of the 1000 ms has passed, and the default easing is linear, so y is near 500 both
        // on the way up and on the way down, give or take two frames.
        const float halfway = animator.y();
        EXPECT_NEAR(halfway, 500, 2 * kFrameMilliseconds);
        // Real time passes here while the manual clock stands still, so y may not change at all.
        QTest::qWait(50);
        EXPECT_EQ(animator.y(), halfway);
        Wait(600);
        EXPECT_EQ(animator.y(), end);
    }
    EXPECT_EQ(ends, 2);

    // Disabled, the animator ignores the trigger but still takes the bool. Its transition is off
    // as well, so y is at its end at once, without a frame.
    animator.SetEnabled(false);
    animator.SetTrigger("Press");
    EXPECT_FALSE(animator.GetBool("Open"));
    animator.SetBool("Open", true);
    EXPECT_EQ(animator.y(), 1000);
}

class Controls : public Stage, public testing::WithParamInterface<Pointer> {
protected:
    Controls() { pointer = GetParam(); }

    static constexpr QPointF kInside{100, 100};
    static constexpr QPointF kOutside{700, 700};
};

TEST_P(Controls, AButtonAnswersAWholeTapWhileItIsInteractable) {
    const auto button = Show<Button>("Button { width: 200; height: 200 }");
    int clicks = 0;
    int commits = 0;
    button.OnClick([&] { ++clicks; });
    const Subscription listening = world.settled.Listen([&] { ++commits; });

    Tap(kInside);
    // The clock moves without a frame, so the taps are 100 ms apart, close enough for Qt to take
    // the second press as a double click.
    clock.Advance(0.1);
    Tap(kInside);
    EXPECT_EQ(clicks, 2) << "A quick second tap is a tap, too.";
    EXPECT_EQ(commits, 2);

    Tap(kOutside);
    EXPECT_TRUE(window.WasPointerPressed());
    Frame();
    EXPECT_FALSE(window.WasPointerPressed());

    // None of these three may click: a press let go outside, a tap while not interactable, and a
    // tap with no callback left. The count stays at 2.
    Press(kInside);
    Move(kOutside);
    Release(kOutside);
    button.SetInteractable(false);
    Tap(kInside);
    button.SetInteractable(true);
    button.ClearOnClick();
    Tap(kInside);
    EXPECT_EQ(clicks, 2);
}

TEST_P(Controls, AButtonMayDestroyItselfAndItsErrorGoesNoFurther) {
    const auto button = Show<Button>("Button { width: 200; height: 200 }");
    button.OnClick([&] {
        button.Destroy();
        throw std::runtime_error("Out of order");
    });
    Tap(kInside);
    Frame();
    EXPECT_FALSE(button);
    // Taking the complaint out leaves the log empty, as the teardown demands.
    EXPECT_EQ(std::exchange(log.complaints, {}).size(), 1);
}

TEST_P(Controls, AToggleReportsOnlyThePlayersChanges) {
    const auto toggle = Show<Toggle>("Toggle { width: 200; height: 200 }");
    std::vector<bool> changes;
    toggle.OnValueChanged([&] { changes.push_back(toggle.IsOn()); });

    toggle.SetOn(true);
    Tap(kInside);
    Tap(kInside);
    // Had SetOn been reported, the list would begin with a true of its own.
    EXPECT_EQ(changes, (std::vector{false, true}));
}

TEST_P(Controls, KeysDoNotCountWhileAnInputFieldHasTheKeyboard) {
    const auto field = Show<InputField>("InputField { width: 200; height: 200 }");
    Show("Button { x: 600; y: 600; width: 200; height: 200 }");
    const auto keyCounts = [&] {
        // The frame comes first, so that a key counted by an earlier call does not answer for this
        // one.
        Frame();
        QTest::keyClick(&window.native(), 'r');
        return window.WasKeyPressed('R');
    };
    // Deactivating the field has to stay last, since nothing activates it again for another round.
    const std::vector<std::function<void()>> waysOut{
        [&] { Tap(kOutside); },
        [&] { QTest::keyClick(&window.native(), Qt::Key_Return); },
        [&] { QTest::keyClick(&window.native(), Qt::Key_Escape); },
        [&] { field.SetActive(false); },
    };
    EXPECT_TRUE(keyCounts());
    for (const auto& leave : waysOut) {
        field.SetText("");
        Tap(kInside);
        EXPECT_FALSE(keyCounts());
        leave();
        EXPECT_TRUE(keyCounts());
        // Just one letter went in: the one typed while the field had the keyboard, not the one
        // typed after leaving it.
        EXPECT_EQ(field.text(), "r");
    }
}

INSTANTIATE_TEST_SUITE_P(, Controls, testing::Values(Pointer::Mouse, Pointer::Finger), PointerName);

}  // namespace
}  // namespace engine::ui
