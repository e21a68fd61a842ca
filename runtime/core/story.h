#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "runtime/core/collapsed_thread.h"
#include "runtime/core/cue_finder.h"
#include "runtime/core/outputs.h"
#include "runtime/core/passage_table.h"
#include "runtime/core/style_scope.h"
#include "runtime/values/runtime_vars.h"

namespace Vantle {

enum class StoryState : std::int32_t { Idle, Playing, Paused, Exiting };

/// All that a story carries from one passage into the next.
struct StoryMemory {
    std::vector<RuntimeVars::Entry> Variables;
    std::vector<std::string> PassageHistory;
};

/// The story machine: plays one passage at a time and hands each output to its host through events.
/// A call of the host returns when the passage has run to its end or to a pause. A call in the wrong state
/// throws `InvalidOperationException`; an error of a body, handler or cue reaches the caller and undoes
/// nothing.
class Story : public engine::Component {
public:
    bool AutoPlay = true;  ///< Whether the story begins by itself when its component starts.
    std::string StartPassage = "Start";
    std::vector<engine::GameObject*> AdditionalCues;  ///< Further objects whose components hear cues.
    PassageTable Passages;

    engine::Event<const StoryPassage&> OnPassageEnter;  ///< Before any of the body has run.
    engine::Event<const StoryPassage&> OnPassageDone;   ///< The body, or a link's action, has finished.
    engine::Event<const StoryPassage&> OnPassageExit;
    engine::Event<StoryState> OnStateChanged;
    engine::Event<const OutputPtr&> OnOutput;
    engine::Event<const OutputPtr&> OnOutputRemoved;

    /// The name by which the story is asked for, such as "EpOneFinal".
    virtual std::string_view ClassName() const = 0;

    // Playing: story.cpp

    void Begin() { GoTo(StartPassage); }
    void GoTo(std::string passageName);

    /// Plays the link's action within the current passage, then goes to its target.
    void DoLink(LinkPtr link);
    void DoLink(int linkIndex);
    void DoLink(std::string_view linkName) { DoLink(GetLink(linkName, true)); }
    void Advance(LinkPtr link) { DoLink(std::move(link)); }
    void Advance(int linkIndex) { DoLink(linkIndex); }
    void Advance(std::string_view linkName) { DoLink(linkName); }

    /// For handlers and cues: stops the machine after the step that it is in.
    void Pause();
    void Resume();

    /// Unsets the variables and forgets the run.
    void Reset();
    /// The same from any state: the way out when an error in a passage has left the story playing.
    void Abandon();

    /// Taken in `OnPassageEnter`, this is what the passage needs in order to play the same way again.
    StoryMemory SaveMemory() const;

    /// Resets the story and gives it `memory`, ready for a `GoTo`. Variables that it lacks are passed over.
    void RestoreMemory(const StoryMemory& memory);

    StoryState State() const { return _state; }
    RuntimeVars& Vars() const { return *_vars; }

    /// The passage entered last; null before the first.
    const StoryPassage* CurrentPassage() const { return _currentPassage.get(); }
    const std::string& CurrentPassageName() const { return requirePassage().Name; }
    const std::vector<std::string>& Tags() const { return requirePassage().Tags; }

    /// The link whose action is running, or null.
    const LinkPtr& CurrentLinkInAction() const { return _currentLinkInAction; }
    int NumberOfLinksDone() const { return _numberOfLinksDone; }

    /// The names of the passages left so far, oldest first.
    const std::vector<std::string>& PassageHistory() const { return _passageHistory; }
    bool IsFirstVisitToPassage() const;

    /// Seconds since the current passage was entered, pauses left out.
    float PassageTime() const;

    /// Throws `StoryException` when there is no such passage.
    const StoryPassage& GetPassage(std::string_view passageName) const { return *Passages.Get(passageName); }
    std::vector<std::string> GetPassagesWithTag(std::string_view tag) const {
        return Passages.NamesWithTag(tag);
    }

    // The output list: story_output.cpp

    /// The outputs of the current passage, and of the links followed within it, in display order.
    const std::vector<OutputPtr>& Output() const { return _output; }
    std::vector<LinkPtr> GetCurrentLinks() const;
    std::vector<std::shared_ptr<StoryText>> GetCurrentText() const;

    /// The first link of that name in any letter case. Failing that null, or a `StoryException`.
    LinkPtr GetLink(std::string_view linkName, bool throwException = false) const;
    bool HasLink(std::string_view linkName) const { return GetLink(linkName) != nullptr; }

    /// The innermost open group, or null.
    StyleGroupPtr CurrentStyleGroup() const;

    /// The style in force for the next output.
    Style GetCurrentStyle() const;

    // What bodies are written in: story_output.cpp

    /// A value of its own: an array or a style is copied.
    static StoryVar v(const StoryVar& value) { return value.Duplicate(); }

    static std::shared_ptr<StoryText> text(StoryVar text);
    static std::shared_ptr<HtmlTag> htmlTag(StoryVar text);
    static std::shared_ptr<LineBreak> lineBreak();
    static LinkPtr link(std::string text, std::string passageName, ThreadFunction action = {});
    static std::shared_ptr<Abort> abort(std::string goToPassage = {});
    static std::shared_ptr<EmbedFragment> fragment(ThreadFunction action);

    template <std::convertible_to<StoryVar>... Values>
    static std::shared_ptr<EmbedPassage> passage(std::string passageName, const Values&... parameters) {
        return std::make_shared<EmbedPassage>(std::move(passageName),
                                              std::vector<StoryVar>{StoryVar(parameters)...});
    }

    static Style style(std::string_view key, StoryVar value) { return {key, std::move(value)}; }
    static Style style(const StoryVar& expression) { return Style(expression); }

    /// Sends a new group at once; the outputs sent while the scope lives belong to it.
    StyleScope styleScope(Style style);
    StyleScope styleScope(std::string_view key, StoryVar value) {
        return styleScope(style(key, std::move(value)));
    }

    /// Reopens a group that was sent before.
    StyleScope styleScope(StyleGroupPtr styleGroup);

    // Cues: story_cues.cpp

    /// Makes the story look for its cues anew, after components were added or `AdditionalCues` changed.
    void CuesClear() { _cueFinder.reset(); }

protected:
    Story();

    /// Forgets the run, without any event.
    void Init();

    /// Gives the story a strict table of its own variables.
    template <std::derived_from<RuntimeVars> VarDefs>
    VarDefs& InstallVars() {
        _vars = std::make_unique<VarDefs>();
        _vars->Story = this;
        _vars->StrictMode = true;
        return static_cast<VarDefs&>(*_vars);
    }

    /// What plays when `passage` is entered. A format frames the body with its special passages.
    virtual ThreadFunction GetPassageThread(const StoryPassage& passage) { return passage.MainThread; }

    /// Takes an output out of the list, if it is in it.
    void OutputRemove(const OutputPtr& output);

    /// Abandons a paused body. For the destructor of a class whose members that body still uses.
    void ReleaseThread() { _currentThread.Release(); }

    void Start() override;
    void Update() override;

    /// The last entry is the position at which the next output lands; when negative or missing, the end.
    std::vector<int> InsertStack;

private:
    const StoryPassage& requirePassage() const;
    void requireIdle(const char* whenBusy, const char* whenPaused) const;
    void setState(StoryState state);
    void leavePassage();
    void enterWaitingPassage();
    void continuePassage();
    void executeCurrentThread();
    void playOutput(const OutputPtr& output);
    void finishThread(const std::shared_ptr<Abort>& aborted);

    void outputAdd(const OutputPtr& output);
    void outputSend(const OutputPtr& output);
    void renumberFrom(int index);
    void closeStyleScope(const StyleScope& scope);

    CueFinder& cueFinder();
    std::vector<Cue> cuesGet(const std::string& passageName, CueType type, const StoryLink* link = nullptr);
    std::vector<Cue> cuesFind(CueType type, const StoryLink* link = nullptr);
    void cuesInvoke(const std::vector<Cue>& cues, const OutputPtr& output = nullptr);

    StoryState _state = StoryState::Idle;
    std::unique_ptr<RuntimeVars> _vars;
    std::vector<OutputPtr> _output;
    std::vector<StyleGroupPtr> _styleGroupStack;
    std::vector<std::string> _passageHistory;
    PassagePtr _currentPassage;
    LinkPtr _currentLinkInAction;
    int _numberOfLinksDone = 0;
    std::optional<std::string> _passageWaitingToEnter;
    bool _leaving = false;  ///< The handlers and cues of an exit are running.
    float _timeChangedToPlay = 0;
    float _timeAccumulated = 0;

    std::optional<CueFinder> _cueFinder;
    std::vector<Cue> _passageUpdateCues;
    bool _passageEnterCueInvoked = false;

    // Last, so that it is destroyed first: a paused body closes its scopes on the stacks above.
    CollapsedThread _currentThread{Passages};
};

}  // namespace Vantle
