/*
 * Plays a world frame by frame on a clock moved by hand and compares the exact lines that each
 * frame leaves in a shared trace. Component stages, routines, event handlers and the log all
 * append to it, so one list shows their order among each other. Tests set up objects and routines,
 * then call `Frame`; the last raises an `Event` without a world.
 */
#include "engine/core/world.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Tracer : public Component {
public:
    explicit Tracer(Trace& trace) : _trace(trace) {}

    Routine Waits() {
        _trace.emplace_back("begun");
        co_await EndOfFrame();
        _trace.emplace_back("end of frame");
        co_await NextFrame();
        _trace.emplace_back("next frame");
    }

private:
    void Awake() override { _trace.emplace_back("awake"); }
    void OnEnable() override { _trace.emplace_back("enable"); }
    void Start() override { _trace.emplace_back("start"); }
    void FixedUpdate() override { _trace.emplace_back("fixed"); }
    void Update() override { _trace.emplace_back("update"); }
    void LateUpdate() override { _trace.emplace_back("late"); }
    void OnDisable() override { _trace.emplace_back("disable"); }
    void OnDestroy() override { _trace.emplace_back("destroy"); }

    Trace& _trace;
};

class InAWorld : public testing::Test {
protected:
    // Empties the trace as it returns it, so each expectation sees only what was added since the
    // frame before, between the calls included.
    Trace Frame(double seconds = 0) {
        clock.Advance(seconds);
        world.Frame();
        return std::exchange(trace, {});
    }

    Component& Host() { return world.CreateObject("host").AddComponent<Component>(); }

    // Takes the note by value, since the coroutine outlives the call and a reference to a
    // temporary would dangle after the wait.
    Routine NoteAfter(double seconds, std::string note) {
        co_await WaitSeconds(seconds);
        trace.push_back(note);
    }

    // Declared first and so destroyed last: the sink and the world's components refer to it.
    Trace trace;
    LogSink sink{[this](LogLevel, std::string_view line) { trace.emplace_back(line); }};
    ManualClock clock;
    World world{clock};
};

TEST_F(InAWorld, AComponentLivesThroughItsStagesInOrder) {
    world.settled.Subscribe([this] { trace.emplace_back("settled"); });
    auto& tracer = world.CreateObject("tracer").AddComponent<Tracer>(trace);
    tracer.StartRoutine(tracer.Waits());

    // Though started before the first frame, the routine begins only after `OnEnable`, and reaches
    // its first wait before `Start`.
    EXPECT_THAT(Frame(0.05), ElementsAre("awake", "enable", "begun", "start", "fixed", "fixed", "update",
                                         "late", "end of frame", "settled"));
    EXPECT_THAT(Frame(), ElementsAre("update", "next frame", "late", "settled"));
    tracer.gameObject().Destroy();
    EXPECT_THAT(Frame(), ElementsAre("disable", "destroy", "settled"));
}

TEST_F(InAWorld, ALongGapCountsAsAThirdOfASecond) {
    Host().StartRoutine(NoteAfter(0.5, "woke"));
    EXPECT_THAT(Frame(3600), IsEmpty());
    // Of the 3600 s about 0.333 count, short of the 0.5 waited for; 0.2 more make 0.533.
    EXPECT_THAT(Frame(0.2), ElementsAre("woke"));
}

TEST_F(InAWorld, ARoutineEndsWhenStoppedOrWithItsComponent) {
    Component& doomed = Host();
    const RoutineHandle orphan = doomed.StartRoutine(NoteAfter(0.1, "orphan"));
    Host().StartRoutine(NoteAfter(0.1, "stopped")).Stop();
    Host().StartRoutine(NoteAfter(0.1, "survivor"));
    doomed.gameObject().Destroy();

    EXPECT_THAT(Frame(0.2), ElementsAre("survivor"));
    EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(InAWorld, AnErrorInAnInnerRoutineEndsTheOuterOneAndNothingElse) {
    const auto fails = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    // Kept in a variable because a coroutine uses its lambda's captures in place: the closure must
    // live until the routine ends.
    const auto outer = [&]() -> Routine {
        co_await NoteAfter(0, "inner");
        co_await fails();
        trace.emplace_back("unreachable");
    };
    Component& host = Host();
    host.StartRoutine(outer());
    host.StartRoutine(NoteAfter(0.25, "neighbour"));

    EXPECT_THAT(Frame(0.1), ElementsAre("inner"));
    EXPECT_THAT(Frame(0.1), ElementsAre("broken"));
    // The 0.25 s are over only in the third frame, at 0.3, after the error in the second.
    EXPECT_THAT(Frame(0.1), ElementsAre("neighbour"));
}

TEST_F(InAWorld, AHeldBackSceneWaitsForBothItsLoadingAndItsRelease) {
    bool loaded = false;
    world.AddScene({"Next", [this](World& built) { built.CreateObject("new").AddComponent<Tracer>(trace); },
                    [&] { return loaded; }});
    world.sceneLoaded.Subscribe([this](const std::string& name) { trace.push_back(name); });
    Component& kept = Host();
    kept.gameObject().KeepAcrossScenes();
    // The clock stands still in this test, so neither wait of 9 s can run out, and only the change
    // of scene can end a routine.
    const RoutineHandle lasting = kept.StartRoutine(NoteAfter(9, ""));
    const RoutineHandle passing = Host().StartRoutine(NoteAfter(9, ""));

    const auto load = world.LoadSceneAsync(0);
    EXPECT_THAT(Frame(), IsEmpty());
    loaded = true;
    load->allowSceneActivation = false;
    EXPECT_THAT(Frame(), IsEmpty());
    load->allowSceneActivation = true;
    EXPECT_THAT(Frame(), ElementsAre("awake", "enable", "Next"));
    EXPECT_TRUE(lasting.IsRunning());
    EXPECT_FALSE(passing.IsRunning());
    EXPECT_THROW(world.LoadScene("Nowhere"), std::invalid_argument);
}

TEST(Event, AChangeDuringARaiseTakesEffectFromTheNextRaise) {
    Event<int> event;
    std::vector<int> heard;
    Subscription second;
    event.Subscribe([&](int value) {
        heard.push_back(value);
        second = {};
    });
    // The first raise still reaches this listener after the other handler drops its subscription,
    // giving 1 and -1; the second gives 2 alone.
    second = event.Listen([&](int value) { heard.push_back(-value); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1, -1, 2));
}

}  // namespace
}  // namespace engine
