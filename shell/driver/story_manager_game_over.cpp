// Game over: back to the start of the chapter.
#include "engine/core/world.h"
#include "shell/app/canvas_fade.h"
#include "shell/app/notification_controller_android.h"
#include "shell/app/scene_names.h"
#include "shell/chat/gui_manager.h"
#include "shell/driver/game_over_agent.h"
#include "shell/driver/story_manager.h"
#include "shell/persistence/game_over_stats_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"
#include "shell/persistence/resume_point.h"

namespace shell {
namespace {

constexpr float kGameOverFade = 1.5F;
constexpr float kSilenceBeforeReload = 0.5F;

}  // namespace

void StoryManager::GameOver() {
    if (std::exchange(_gameIsOver, true)) {
        return;
    }
    gameOver.SetActive(true);
    guiManager->StopCallingBack();
    story = nullptr;
    // The snapshot of a hand-over under way is that of the next story's start, so the game takes up there.
    const int currentStory =
        _chapterChange.IsRunning() ? _handingOverTo : Prefs().GetInt(keys::kCurrentStory);
    _chapterChange.Stop();

    // The player's place in any other story, and the chat that it has told, have no part in this defeat.
    std::vector<resume_point::Parked> elsewhere;
    for (int index = chapterCount; index < std::ssize(stories); ++index) {
        elsewhere.push_back(resume_point::ReadParked(index));
    }
    statsManager->GameOver();
    for (const resume_point::Parked& place : elsewhere) {
        resume_point::WriteParked(place);
    }
    Prefs().SetInt(keys::kCurrentStory, currentStory);
    Prefs().SetInt(keys::kStarted, 1);
    Prefs().ClearDialogs();

    StartRoutine(EndGame(gameOver, 0, 1, kGameOverFade));
}

engine::Routine StoryManager::EndGame(engine::ui::CanvasGroup canvas, float from, float to, float seconds) {
    co_await FadeCanvas(*this, canvas, from, to, seconds);
    musicPlayer.Stop();
    if (audioSource->Clip()) {
        co_await fadeMusicTo(0);
    }
    co_await engine::WaitSeconds(kSilenceBeforeReload);

    world().CreateObject("GameOverAgent").AddComponent<GameOverAgent>();
    forgetChatSinceGameOver();
    NotificationControllerAndroid::CancelAllNotifications();
    world().LoadScene(kMainScene);
}

/// The chat plays on under the fade. None of that belongs in the save, which the game may be closed on.
void StoryManager::forgetChatSinceGameOver() const {
    Prefs().ClearDialogs();
    Prefs().SetInt(keys::kLastDialogIndex, 0);
    Prefs().DeleteKey(keys::kLastDialogTime);
}

}  // namespace shell
