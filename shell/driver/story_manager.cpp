// Playing a story: from its passages to the chat's dialogs, and from a chosen reply to the next passage.
#include "shell/driver/story_manager.h"

#include <algorithm>

#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "shell/app/canvas_fade.h"
#include "shell/chat/gui_manager.h"
#include "shell/directives/pseudo_code_analyzer.h"
#include "shell/persistence/game_over_stats_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"
#include "shell/persistence/resume_point.h"

namespace shell {
namespace {

constexpr float kChapterPause = 3;
constexpr float kRepliesFadeIn = 0.5F;

bool IsVisible(const DialogPtr& dialog) {
    return dialog->Show;
}

bool StaysInPassage(const Vantle::StoryLink& link) {
    return link.PassageName.empty();
}

void BackUpFootsteps() {
    Prefs().SetInt(keys::kBackupFootsteps, Prefs().GetInt(keys::kFootsteps));
}

}  // namespace

void StoryManager::PickStory(int index) {
    if (_gameIsOver) {
        return;
    }
    engine::Log("Starting game");
    const bool chosenDuringPlay = story != nullptr;
    _chapterChange.Stop();

    index = validStory(index);
    if (const int left = validStory(Prefs().GetInt(keys::kCurrentStory)); left != index) {
        resume_point::Park(left);
        resume_point::Unpark(index);
    }
    makeCurrent(index);

    // A story that is chosen during play and has been played to its end begins anew.
    if (const auto place = replayToPlace(); place && (!chosenDuringPlay || place->HasWayOn())) {
        onSetDialogues.Raise(place->unseen);
        for (const std::string& className : place->handOvers) {
            takeUpHandOver(className);
        }
    } else {
        beginAfresh();
    }

    for (const std::string_view vital : GameOverStatsManager::vitals) {
        onSetVital.Raise(vital, Prefs().GetInt(std::string(vital).append(keys::kActivatedSuffix)) != 0);
    }
    if (!chosenDuringPlay) {
        changeMusic(engine::ToLower(Prefs().GetString(keys::kMusic)));
        guiManager->CancelAgainAtLaunch();
    }
    onLoadDialogues.Raise();
    guiManager->SetPopup();
    for (const engine::ui::CanvasGroup& group : optionButtons) {
        StartRoutine(FadeCanvas(*this, group, 0, 1, kRepliesFadeIn));
    }
}

int StoryManager::ReachedChapter() const {
    const int current = validStory(Prefs().GetInt(keys::kCurrentStory));
    for (int chapter = chapterCount - 1; chapter > 0; --chapter) {
        if (chapter == current || resume_point::IsParked(chapter)) {
            return chapter;
        }
    }
    return 0;
}

int StoryManager::validStory(int index) const {
    return index >= 0 && index < std::ssize(stories) && stories[index] ? index : 0;
}

void StoryManager::makeCurrent(int index) {
    story = stories[index];
    Prefs().SetInt(keys::kCurrentStory, index);

    _storyEvents.clear();
    _storyEvents.push_back(
        story->OnPassageEnter.Listen([this](const auto& passage) { StoryOnPassageEnter(passage); }));
    _storyEvents.push_back(story->OnPassageDone.Listen([this](const auto&) { StoryOnPassageDone(); }));
    _storyEvents.push_back(story->OnOutput.Listen([this](const auto& output) { StoryOnOutput(output); }));
    _storyEvents.push_back(
        story->OnOutputRemoved.Listen([this](const auto& output) { StoryOnOutputRemoved(output); }));
}

bool StoryManager::Place::HasWayOn() const {
    return !handOvers.empty() || std::any_of(unseen.begin(), unseen.end(), IsVisible);
}

/// Plays the story back to the player's place, of which the chat hears nothing. None if that cannot be done.
std::optional<StoryManager::Place> StoryManager::replayToPlace() {
    const std::string saved = Prefs().GetString(keys::kLastPassage);
    const std::string passage = saved.empty() ? story->StartPassage : saved;
    story->Reset();
    if (!story->Passages.ContainsKey(passage)) {
        engine::LogWarning("The saved passage '" + passage + "' does not exist; the story begins anew.");
        return std::nullopt;
    }
    if (!saved.empty() && !resume_point::RestoreMemory(*story)) {
        engine::LogWarning("The story's saved variables cannot be read; the story begins anew.");
        return std::nullopt;
    }
    _replaying = true;
    const bool played = tryToPlay([&] {
        story->GoTo(passage);
        replayLinks(resume_point::Links());
    });
    _replaying = false;
    if (!played) {
        return std::nullopt;
    }
    return placeIn(std::exchange(_playedBack, {}));
}

/// False if a passage broke off, as one does over saved variables of the wrong kind. It would do so at
/// every return to that place, so the story has to begin anew.
bool StoryManager::tryToPlay(const std::function<void()>& play) {
    try {
        play();
        return true;
    } catch (const std::exception& error) {
        _replaying = false;  // Whatever comes of it, the play-back is over.
        if (story->State() == Vantle::StoryState::Idle) {
            throw;  // The fault is not the story's.
        }
        engine::LogError("The passage '" + Prefs().GetString(keys::kLastPassage) +
                         "' cannot be played; the story begins anew. " + error.what());
        return false;
    }
}

void StoryManager::replayLinks(const std::vector<int>& positions) {
    // They are noted again as they are followed, so that a garbled one drops out.
    const int shown = Prefs().GetInt(keys::kLastDialogIndex);
    Prefs().DeleteKey(keys::kLastLinks);
    for (const int position : positions) {
        const auto links = story->GetCurrentLinks();
        if (position < 0 || position >= std::ssize(links) || !StaysInPassage(*links[position])) {
            engine::LogWarning("A saved reply is not on offer; the passage is told again from there.");
            Prefs().SetInt(keys::kLastDialogIndex, 0);
            return;
        }
        resume_point::AddLink(position);
        story->DoLink(links[position]);
    }
    Prefs().SetInt(keys::kLastDialogIndex, shown);
}

/// Plays the story from its start passage, which becomes the player's place, straight into the chat.
void StoryManager::beginAfresh() {
    dialogues.Take();  // Whatever a passage said before it broke off.
    story->Abandon();
    story->Begin();
}

StoryManager::Place StoryManager::placeIn(const Dialogs& passage) const {
    Place place;
    const int shown = Prefs().GetInt(keys::kLastDialogIndex);
    // Whatever a damaged save says, the player is left a way on. The numbers count texts, not bubbles.
    const int last = passage.empty() ? 0 : std::ranges::max(passage, {}, &Dialog::index)->index;
    for (const DialogPtr& dialog : passage) {
        if (dialog->link || shown > last || dialog->index > shown) {
            place.unseen.push_back(dialog);
        } else if (dialog->index == shown || dialog->Show) {
            // A line that has been read hands over only once the next story begins. Which of the earlier
            // ones were read is told by what they say now; the last one was, whatever it says.
            for (const PseudoCode& code : dialog->pseudoCodes) {
                if (code.Is("loadchapter")) {
                    place.handOvers.emplace_back(code.parameter.value_or(""));
                }
            }
        }
    }
    const auto next = std::find_if(place.unseen.begin(), place.unseen.end(), IsVisible);
    const auto due = engine::ParseDateTime(Prefs().GetString(keys::kLastDialogTime));
    if (next != place.unseen.end() && due) {
        // No line is further off than its whole wait, unless the clock has been set back.
        Dialog& dialog = **next;
        dialog.timeSet = engine::SecondsBetween(world().clock().Now(), *due) <= dialog.wait + dialog.delay;
        dialog.SetTime(*due);
    }
    return place;
}

void StoryManager::StoryOnPassageEnter(const Vantle::StoryPassage& passage) {
    Prefs().AddPath(passage.Name);
    // The one step at which the player's place moves: into each passage that is played to them.
    if (!_replaying) {
        resume_point::MoveTo(passage.Name);
        resume_point::SaveMemory(*story);
    }
}

/// What the chat has shown stays in it.
void StoryManager::StoryOnOutputRemoved(const Vantle::OutputPtr& output) {
    engine::Log("Output");
    dialogues.RemoveOutput(output);
}

void StoryManager::StoryOnPassageDone() {
    // A link that only reveals a few words must not take the passage's other replies with it.
    const auto& followed = story->CurrentLinkInAction();
    if (followed && StaysInPassage(*followed) && !dialogues.HasReplies()) {
        dialogues.OfferAgain(story->GetCurrentLinks());
    }
    Dialogs dialogs = dialogues.Take();
    for (const DialogPtr& dialog : dialogs) {
        PseudoCodeAnalyzer::ReadPseudoBefore(*dialog);
    }
    if (_replaying) {
        _playedBack = std::move(dialogs);
    } else {
        onSetDialogues.Raise(dialogs);
    }
}

void StoryManager::DoStoryLink(const DialogPtr& dialog) {
    const auto& link = dialog->link;
    if (!story) {
        // The game is over, and takes up again where this reply leads.
        if (!StaysInPassage(*link)) {
            resume_point::MoveTo(link->PassageName);
        }
        forgetChatSinceGameOver();
        return;
    }
    if (StaysInPassage(*link)) {
        const auto links = story->GetCurrentLinks();
        resume_point::AddLink(static_cast<int>(std::find(links.begin(), links.end(), link) - links.begin()));
    }
    if (!tryToPlay([&] { story->DoLink(link); })) {
        beginAfresh();
    }
}

void StoryManager::ChapterStart(int index) {
    statsManager->Victory();
    handOver(index);
}

void StoryManager::handOver(int index) {
    _handingOverTo = validStory(index);
    _chapterChange = StartRoutine(LoadStory(_handingOverTo));
}

engine::Routine StoryManager::LoadStory(int index) {
    index = validStory(index);
    // Until the next story begins the player's place stays at the line that hands over, and the chat
    // goes on with the lines after it. A game closed meanwhile takes the hand-over up from there.
    co_await engine::WaitSeconds(kChapterPause);
    makeCurrent(index);
    story->Reset();
    story->Begin();
    BackUpFootsteps();
}

}  // namespace shell
