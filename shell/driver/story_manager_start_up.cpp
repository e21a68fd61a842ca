// From the cover to the chat: the main menu, a new game and a continued one.
#include "engine/core/log.h"
#include "engine/web/browser.h"
#include "shell/app/canvas_fade.h"
#include "shell/app/intro_controller.h"
#include "shell/app/logon_animation.h"
#include "shell/chat/gui_manager.h"
#include "shell/driver/story_manager.h"
#include "shell/persistence/game_over_stats_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

constexpr float kCoverFade = 1;
constexpr float kMenuFade = 0.5F;

#ifdef __ANDROID__
constexpr bool kOnAndroid = true;
#else
constexpr bool kOnAndroid = false;
#endif

bool HasStarted() {
    return Prefs().GetInt(keys::kStarted) != 0;
}

}  // namespace

void StoryManager::KOnEnable() {
    // Reads the flag and clears it in one step, so it suppresses a single enabling and the next
    // one shows the title again.
    if (std::exchange(skipOnEnable, false)) {
        return;
    }
    titleScreen.SetActive(true);
    gameOver.SetActive(true);
    // The game-over canvas doubles as the cover here: it starts opaque and fades away to reveal
    // the title screen.
    StartRoutine(FadeCanvas(*this, gameOver, 1, 0, kCoverFade));
    CanvasAnimator.Play("CanvasAnim");
}

void StoryManager::FinishedIntroAnimation() {
    CanvasAnimator.SetEnabled(false);
    PopupAnimator.SetEnabled(true);
    TopWindowAnimator.SetEnabled(true);

    const engine::ui::CanvasGroup& menu = HasStarted() ? mainMenuContinue : mainMenuNewGame;
    menu.SetActive(true);
    StartRoutine(FadeCanvas(*this, menu, 0, 1, kMenuFade));
}

// Without a game to lose, this starts at once. Otherwise it only opens the confirmation, and not
// even that once the menu has been left.
void StoryManager::NewGamePress() {
    if (!HasStarted()) {
        NewGame();
    } else if (!_leftMainMenu) {
        confirmationMenu.SetActive(true);
    }
}

void StoryManager::NewGame() {
    confirmationMenu.SetActive(false);
    // Tests and sets the flag together, so a second press during the fade does nothing.
    // ContinuePress uses the same flag, so whichever button comes first shuts out the other.
    if (std::exchange(_leftMainMenu, true)) {
        return;
    }
    fadeOutMainMenus();

    // Read past the lower-casing of Prefs(), just as IntroToggleChanged writes it. Through Prefs()
    // the key would become "introtext", another entry.
    const int skipIntro = Prefs().direct().GetInt(keys::kSkipIntro);
    engine::Log("introText = " + std::to_string(skipIntro));
    introText.SetActive(true);
    StartRoutine(FadeCanvas(*this, introText, 0, 1, kMenuFade));
    if (skipIntro != 0) {
        introController->SkipIntro();
    } else {
        introController->StartIntro();
    }
}

void StoryManager::IntroToggleChanged() const {
    engine::Log(introToggle.IsOn() ? "True" : "False");
    Prefs().direct().SetInt(keys::kSkipIntro, introToggle.IsOn() ? 1 : 0);
}

void StoryManager::IntroContinue() {
    StartRoutine(FadeCanvas(*this, introText, 1, 0, kIntroPanelFade));
    mainMenuNewGame.SetActive(false);
    mainMenuContinue.SetActive(false);
    StartNewGame();
    // Has to follow StartNewGame, which wipes the store: this then creates both name lists afresh,
    // where earlier ones would be lost in the wipe.
    statsManager->Initialize();
}

/// Only here does the old game end: a player who closes the game during the intro can still continue it.
void StoryManager::StartNewGame() {
    confirmationMenu.SetActive(false);
    statsManager->NewGame();
    Prefs().DeleteGame();
    // Set after the wipe, which would erase it. From here on HasStarted() is true, so the next
    // launch offers to continue.
    Prefs().SetInt(keys::kStarted, 1);

    fadeOutMainMenus();
    // The routine waits by itself, so the popup below is set up without waiting for the story to
    // begin.
    StartRoutine(StartGameAfter(kPauseBeforeGame));
    guiManager->SetPopup();
}

void StoryManager::ContinuePress() {
    if (std::exchange(_leftMainMenu, true)) {
        return;
    }
    Prefs().SetInt(keys::kStarted, 1);
    statsManager->Initialize();
    fadeOutMainMenus();
    logon->StartAnimationContinue();
}

// Swaps title for chat before the wait, and puts the menus and intro away only after it, when
// their fades have had time to run. The story starts last.
engine::Routine StoryManager::StartGameAfter(float seconds) {
    // The log-on screen fades meanwhile, and it is the chat that should come out from under it.
    titleScreen.SetActive(false);
    chatScreen.SetActive(true);
    co_await engine::WaitSeconds(seconds);

    mainMenuNewGame.SetActive(false);
    mainMenuContinue.SetActive(false);
    introText.SetActive(false);
    StartGame();
}

void StoryManager::StartGame() {
    topWindow.SetInteractable(true);
    if (DeleteAll) {
        Prefs().DeleteAll();
    }
    // Read only after the possible wipe, so that the index matches what the store then holds.
    PickStory(Prefs().GetInt(keys::kCurrentStory));
}

// Fades both menus whichever was shown, so callers need not know which one the player saw.
void StoryManager::fadeOutMainMenus() {
    StartRoutine(FadeCanvas(*this, mainMenuNewGame, 1, 0, kMenuFade));
    StartRoutine(FadeCanvas(*this, mainMenuContinue, 1, 0, kMenuFade));
}

void StoryManager::Contact() const {
    engine::OpenUrl(addresses.makerPage);
}

void StoryManager::Rate() const {
    // Settled when the program is built: any platform other than Android logs "IOS" and opens the
    // other store page.
    engine::Log(kOnAndroid ? "Android" : "IOS");
    engine::OpenUrl(kOnAndroid ? addresses.androidStorePage : addresses.otherStorePage);
}

}  // namespace shell
