/*
 * Drives a story through its states. GoTo leaves the current passage and enters the next, while
 * DoLink starts a link's action inside the current one; both then pull outputs from the one thread
 * until it ends, aborts or is paused. The end of a thread makes the story idle and may itself call
 * GoTo, so passages can chain within one call. Handlers and cues run in the middle of these steps
 * and may change the state, which is why it is tested again after them.
 */
#include "runtime/core/story.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/values/standard_services.h"

namespace Vantle {

Story::Story() {
    RegisterStandardServices();
    // Gives `_vars` a table from the outset, since Vars, Abandon and SaveMemory dereference it
    // without a test.
    InstallVars<NoVars>();
}

void Story::Init() {
    // A paused body still holds its places on the stacks, and gives them back as it closes. One that is
    // running, because a handler of its own style group has called this, is let go on entering a passage.
    if (!_currentThread.IsInsideBody()) {
        _currentThread.Release();
    }
    _state = StoryState::Idle;
    _output.clear();
    _numberOfLinksDone = 0;
    _passageHistory.clear();
    InsertStack.clear();
    _currentPassage = nullptr;
    _passageUpdateCues.clear();
}

void Story::Start() {
    if (AutoPlay) {
        Begin();
    }
}

void Story::GoTo(std::string passageName) {
    requireIdle(
        "The story can only be advanced when it is in the Idle state.",
        "The story is currently paused. Resume() must be called before advancing to a different passage.");
    // Stored before leaving, because an exit handler or cue may pause the story. GoTo then returns
    // without entering, and a later Resume finds the name here and enters the passage.
    _passageWaitingToEnter = std::move(passageName);
    if (_currentPassage) {
        leavePassage();
    }
    if (_state != StoryState::Paused) {
        enterWaitingPassage();
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may drop the caller's copy.
void Story::DoLink(LinkPtr link) {
    requireIdle("A link can be used only when the story is in the Idle state.",
                "The story is currently paused. Resume() must be called before a link can be used.");
    requirePassage();
    if (!link) {
        throw std::invalid_argument("There is no link to follow.");
    }
    // Set before anything runs, so that cues can see the link and finishThread can read its
    // target. If a handler or cue pauses here, executeCurrentThread returns at once and Resume
    // starts the action later.
    _currentLinkInAction = link;
    _currentThread.Start(link->Action());
    setState(StoryState::Playing);
    cuesInvoke(cuesFind(CueType::Enter, link.get()));
    executeCurrentThread();
}

void Story::DoLink(int linkIndex) {
    // A negative index becomes a huge unsigned one, so `at` throws `std::out_of_range` for it as
    // for one past the end.
    DoLink(GetCurrentLinks().at(static_cast<std::size_t>(linkIndex)));
}

void Story::Pause() {
    if (_state != StoryState::Playing && _state != StoryState::Exiting) {
        throw InvalidOperationException("Pause can only be called while a passage is playing or exiting.");
    }
    // Must come before the change of state, since PassageTime leaves out the running stretch once
    // paused. Entered at 10 and paused at 14, this stores 4; resumed at 20, the passage time at 23
    // is 4 + 3 = 7.
    _timeAccumulated = PassageTime();
    setState(StoryState::Paused);
}

void Story::Resume() {
    if (_state != StoryState::Paused) {
        throw InvalidOperationException(
            _state == StoryState::Idle ? "The story is currently idle. Call Begin, DoLink or GoTo to play."
                                       : "Resume() should be called only when the story is paused.");
    }
    _timeChangedToPlay = time();
    if (_leaving) {
        // The `GoTo` that is under way goes on by itself, once the passage is in the history.
        setState(StoryState::Exiting);
        return;
    }
    // The pause came during an exit that has since finished, so what remains is to enter the
    // passage that GoTo was asked for.
    if (_passageWaitingToEnter) {
        enterWaitingPassage();
        return;
    }
    setState(StoryState::Playing);
    // A body that is still running goes on by itself.
    if (!_currentThread.IsInsideBody()) {
        continuePassage();
    }
}

void Story::Reset() {
    if (_state != StoryState::Idle) {
        throw InvalidOperationException("Can only reset a story that is Idle.");
    }
    Abandon();
}

void Story::Abandon() {
    _vars->Reset();
    Init();
}

StoryMemory Story::SaveMemory() const {
    StoryMemory memory{_vars->Entries(), _passageHistory};
    for (auto& [name, value] : memory.Variables) {
        // Duplicated so that an array or style changed in later play doesn't change in the saved
        // memory too.
        value = value.Duplicate();
    }
    return memory;
}

void Story::RestoreMemory(const StoryMemory& memory) {
    Reset();
    for (const auto& [name, value] : memory.Variables) {
        if (_vars->ContainsKey(name)) {
            _vars->SetMember(name, value);
        }
    }
    // Has to follow the Reset above, which clears the history.
    _passageHistory = memory.PassageHistory;
}

bool Story::IsFirstVisitToPassage() const {
    // A passage joins the history when it is left, so the present visit isn't counted. On the path
    // A, B, A the history is A, B during the second A, and the result is false.
    return std::ranges::find(_passageHistory, CurrentPassageName()) == _passageHistory.end();
}

float Story::PassageTime() const {
    return _timeAccumulated + (_state == StoryState::Paused ? 0 : time() - _timeChangedToPlay);
}

const StoryPassage& Story::requirePassage() const {
    if (!_currentPassage) {
        throw InvalidOperationException("No passage has been entered yet.");
    }
    return *_currentPassage;
}

void Story::requireIdle(const char* whenBusy, const char* whenPaused) const {
    if (_state != StoryState::Idle) {
        throw InvalidOperationException(_state == StoryState::Paused ? whenPaused : whenBusy);
    }
}

void Story::setState(StoryState state) {
    // The new state is stored before the event, so handlers already see it; setting the same state
    // again raises nothing.
    if (std::exchange(_state, state) != state) {
        OnStateChanged.Raise(state);
    }
}

void Story::leavePassage() {
    // Holds the passage through the handlers, which may clear `_currentPassage` or replace the
    // passage in the table.
    const PassagePtr passage = _currentPassage;
    _leaving = true;
    try {
        setState(StoryState::Exiting);
        OnPassageExit.Raise(*passage);
        cuesInvoke(cuesFind(CueType::Exit));
    } catch (...) {
        _leaving = false;
        throw;
    }
    _leaving = false;
    // Added after the exit handlers and cues, so for them IsFirstVisitToPassage still speaks of
    // earlier visits alone.
    _passageHistory.push_back(passage->Name);
}

void Story::enterWaitingPassage() {
    const std::string passageName = std::exchange(_passageWaitingToEnter, std::nullopt).value();
    _passageEnterCueInvoked = false;
    _timeAccumulated = 0;
    _timeChangedToPlay = time();
    // Comes before the stacks are cleared: a paused body closes its style scopes as it is
    // released, and closeStyleScope throws when its group is no longer on top.
    _currentThread.Release();
    InsertStack.clear();
    _output.clear();
    _styleGroupStack.clear();
    _passageUpdateCues.clear();

    const PassagePtr passage = Passages.Get(passageName);
    _currentPassage = passage;
    _currentThread.Start(GetPassageThread(*passage)());
    _currentLinkInAction = nullptr;
    setState(StoryState::Playing);
    OnPassageEnter.Raise(*passage);
    continuePassage();
}

void Story::continuePassage() {
    // When an enter handler has paused the story, the first test fails and the flag stays false,
    // so the cue waits for Resume. Later resumes find it true and don't repeat the cue.
    if (_state == StoryState::Playing && !std::exchange(_passageEnterCueInvoked, true)) {
        cuesInvoke(cuesGet(_currentPassage->Name, CueType::Enter));
    }
    executeCurrentThread();
}

/// Plays outputs until the thread ends or something pauses the story.
void Story::executeCurrentThread() {
    if (_state != StoryState::Playing) {
        return;
    }
    _passageUpdateCues = cuesFind(CueType::Update);
    OutputPtr output;
    try {
        while ((output = _currentThread.Next()) && output->Kind() != OutputKind::Abort) {
            playOutput(output);
            // The thread is kept, so that Resume can go on with the output after this one.
            if (_state != StoryState::Playing) {
                return;
            }
        }
    } catch (...) {
        _currentThread.Release();
        throw;
    }
    finishThread(As<Abort>(output));
}

void Story::playOutput(const OutputPtr& output) {
    // The output joins the list before any cue is looked up. An embedded passage is thereby found
    // by cuesFind, and its own update and output cues count from this step on.
    outputAdd(output);
    if (output->Kind() == OutputKind::EmbedPassage) {
        cuesInvoke(cuesGet(output->Name, CueType::Enter));
        _passageUpdateCues = cuesFind(CueType::Update);
    }
    outputSend(output);
    cuesInvoke(cuesFind(CueType::Output), output);
}

void Story::finishThread(const std::shared_ptr<Abort>& aborted) {
    _currentThread.Release();
    setState(StoryState::Idle);

    // The story is idle, so any handler from here on may move it. Each step takes it as it then is.
    std::string target;
    // An abort takes precedence over the link, even with an empty target. If a link to "Cave"
    // aborts to "Trap", the story goes to "Trap"; if it aborts without a target, it stays in the
    // passage.
    if (aborted) {
        target = aborted->GoToPassage;
    } else if (_currentLinkInAction) {
        target = _currentLinkInAction->PassageName;
    }
    if (const PassagePtr passage = _currentPassage) {
        OnPassageDone.Raise(*passage);
    }
    const LinkPtr link = _currentLinkInAction;
    cuesInvoke(cuesFind(CueType::Done, link.get()));
    if (link) {
        // Cleared after the Done cues, which can still read the link through CurrentLinkInAction.
        _currentLinkInAction = nullptr;
        ++_numberOfLinksDone;
    }
    if (!target.empty()) {
        GoTo(std::move(target));
    }
}

}  // namespace Vantle
