/*
 * Tests how a story finds and calls the cue methods of its components, and how variables are
 * synchronised between stories. In the cue tests the story and a Listener sit on one object, and
 * both the cues and the log write to `heard`. Heard empties that list as it reads it, so each
 * expectation covers only what came since the last.
 */
#include "engine/core/log.h"
#include "runtime/utilities/story_var_synchronizer.h"
#include "tests/runtime/test_story.h"

namespace Vantle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each call of a method that a test declares as a cue.
class Listener : public engine::Component, public CueTarget {
public:
    explicit Listener(Lines& heard) : CueTarget("Listener"), _heard(heard) {}

    using CueTarget::DeclareCue;

    // Each letter makes a method of its own, so a test can tell from `heard` which cue was called.
    template <char Letter>
    void Note() {
        _heard.emplace_back(1, Letter);
    }
    void NoteOutput(const OutputPtr& output) { _heard.push_back(Sketch(output)); }
    int Answer() { return 0; }

    engine::Routine NoteLater() {
        co_await engine::WaitSeconds(0.1);
        _heard.emplace_back("later");
    }

private:
    Lines& _heard;
};

class Cues : public WorldTest {
protected:
    Cues() {
        story.AutoPlay = false;
        story.Passages.Add("Dark Room", Says("dark"));
        story.Passages.Add("Start", []() -> StoryThread {
            co_yield Story::passage("Dark Room");
            co_yield Story::link("door = Open it", "Dark Room");
        });
    }

    Lines Heard() { return std::exchange(heard, {}); }

    // Declared before the log sink and the listener, which write to it, so it is made first and
    // destroyed last.
    Lines heard;
    engine::LogSink log{[this](engine::LogLevel, std::string_view line) { heard.emplace_back(line); }};
    PlainStory& story = object.AddComponent<PlainStory>();
    Listener& listener = object.AddComponent<Listener>(heard);
};

TEST_F(Cues, AreCalledForThePassageItsEmbedsAndItsLinks) {
    // Written in lower case, though the passage is `Start`: case does not count.
    listener.DeclareCue("start_enter", &Listener::Note<'a'>);
    listener.DeclareCue("Darken", &Listener::Note<'b'>,
                        {{"Dark Room", {}, CueType::Enter}, {"Dark Room", {}, CueType::Exit}});
    listener.DeclareCue("Start_Output", &Listener::NoteOutput);
    listener.DeclareCue("Start_Done", &Listener::Note<'c'>);
    listener.DeclareCue("Start_Update", &Listener::Note<'d'>);
    listener.DeclareCue("Start_door_Enter", &Listener::Note<'e'>);
    listener.DeclareCue("Start_door_Done", &Listener::Note<'f'>);
    listener.DeclareCue("Start_Exit", &Listener::Note<'g'>);

    story.Begin();
    EXPECT_THAT(Heard(), ElementsAre("a", "b", "<Dark Room>", "dark", "[Open it]", "c"));
    Frame();
    EXPECT_THAT(Heard(), ElementsAre("d"));
    story.DoLink("door");
    Frame();
    // The first `b` is the embedded Dark Room being left, the second the same passage being
    // entered through the link. Its text is not heard then, as the output cue belongs to Start.
    EXPECT_THAT(Heard(), ElementsAre("e", "f", "b", "g", "b"));
}

TEST_F(Cues, ANameCountsOnlyForAnIdentifierAndAnUndeclaredMethod) {
    // The space keeps this from being an identifier. Start embeds Dark Room, so the cue would be
    // heard if its name counted.
    listener.DeclareCue("Dark Room_Enter", &Listener::Note<'a'>);
    // Declaring a cue for `Elsewhere` takes away the meaning of the method's name.
    listener.DeclareCue("Start_Enter", &Listener::Note<'b'>, {{"Elsewhere", {}, CueType::Enter}});
    story.Begin();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Cues, RoutinesAreStartedAndWrongSignaturesSkipped) {
    listener.DeclareCue("Later", &Listener::NoteLater,
                        {{"Start", {}, CueType::Enter}, {"Start", {}, CueType::Update}});
    listener.DeclareCue("Start_Enter", &Listener::Answer);
    listener.DeclareCue("Start_Done", &Listener::NoteOutput);
    story.Begin();
    // Longer than the routine's wait of 0.1 seconds, so `later` is heard within this frame.
    Frame(0.2);
    EXPECT_THAT(
        Heard(),
        ElementsAre("Listener.Start_Enter must return void or IEnumerator in order to be used as a cue.",
                    "Listener.Start_Update must return void in order to be used as a cue.",
                    "The cue 'Start_Done' doesn't have the right parameters so it is being ignored.",
                    "later"));
}

TEST_F(Cues, NewTargetsAreSeenAfterClearingAndDestroyedOnesNeverAgain) {
    story.Begin();
    engine::GameObject& lamp = world.CreateObject("Lamp");
    lamp.AddComponent<Listener>(heard).DeclareCue("Start_Enter", &Listener::Note<'a'>);
    // The first Begin has already gathered the cues, so the lamp goes unnoticed until CuesClear.
    story.AdditionalCues = {&lamp};
    story.Begin();
    EXPECT_THAT(Heard(), IsEmpty());

    story.CuesClear();
    story.Begin();
    EXPECT_THAT(Heard(), ElementsAre("a"));

    lamp.Destroy();
    Frame();
    story.Begin();
    EXPECT_THAT(Heard(), IsEmpty());
}

using Synchronising = WorldTest;

TEST_F(Synchronising, CopiesChangesAndTheFirstStoryWins) {
    PlainStory first;
    PlainStory second;
    object.AddComponent<Utilities::StoryVarSynchronizer>().Stories = {&first, &second};
    first.vars.x = 1;
    second.vars.x = 2;
    Frame();
    EXPECT_EQ(first.vars.x, 1);

    // Only the second story changes `x`, so its 3 is copied to the first. Both change `she`, and
    // there the first prevails.
    second.vars.x = 3;
    first.vars.she = "she";
    second.vars.she = "it";
    Frame();
    EXPECT_EQ(first.vars.x, 3);
    EXPECT_EQ(second.vars.she, "she");
}

}  // namespace
}  // namespace Vantle
