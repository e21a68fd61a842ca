#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/widgets.h"
#include "runtime/core/story.h"
#include "shell/app/addresses.h"
#include "shell/driver/passage_dialogs.h"

namespace shell {

class DateConversion;
class GameOverStatsManager;
class GUIManager;
class IntroController;
class LogonAnimation;

/// The host of the stories: takes the player from the title to the chat, hands the chat each passage's
/// dialogs, and does what their directives say. Its duties lie in story_manager*.cpp, one to a file.
class StoryManager : public engine::Component {
public:
    static constexpr float kIntroPanelFade = 0.6F;
    static constexpr float kPauseBeforeGame = 0.7F;

    /// `characters` must outlive the manager.
    explicit StoryManager(const CharactersAsset& characters) : dialogues(characters) {}

    // What the scene provides.

    /// The chapters in their order, then any stories beside them. "CurrentStory" is an index into it.
    std::vector<Vantle::Story*> stories;
    int chapterCount = 0;
    GUIManager* guiManager = nullptr;
    DateConversion* dateConversion = nullptr;
    GameOverStatsManager* statsManager = nullptr;
    IntroController* introController = nullptr;
    LogonAnimation* logon = nullptr;
    Addresses addresses;

    std::vector<engine::AudioClip> musics;
    std::vector<engine::AudioClip> sfx;
    engine::AudioSource* sfxSource = nullptr;

    engine::ui::Animator CanvasAnimator;
    engine::ui::Animator PopupAnimator;
    engine::ui::Animator TopWindowAnimator;
    engine::ui::Item titleScreen;
    engine::ui::Item chatScreen;
    engine::ui::CanvasGroup gameOver;  ///< Also the cover that the title comes out of.
    engine::ui::CanvasGroup mainMenuNewGame;
    engine::ui::CanvasGroup mainMenuContinue;
    engine::ui::CanvasGroup introText;
    engine::ui::Toggle introToggle;
    engine::ui::Item confirmationMenu;
    engine::ui::Button topWindow;
    std::vector<engine::ui::CanvasGroup> optionButtons;

    /// For debugging: every game begins on an empty store.
    bool DeleteAll = false;
    /// Leaves out the cover and the opening animation, once.
    bool skipOnEnable = false;

    // What the chat view listens to.

    engine::Event<const Dialogs&> onSetDialogues;
    engine::Event<> onLoadDialogues;
    engine::Event<> onClearDialogues;
    engine::Event<std::string_view, bool> onSetVital;
    engine::Event<std::string_view> onUpdateVital;

    // Playing a story.

    /// Starts the story of that index, or takes it up where the player left it.
    void PickStory(int index);
    /// The index of the chapter that the player is in, or will go back to from another story.
    int ReachedChapter() const;
    void DoStoryLink(const DialogPtr& dialog);
    void ChapterStart(int index);
    engine::Routine LoadStory(int index);

    // Directives, music and effects.

    /// Carries out the directives of a line that has been shown or of a reply that has been chosen.
    void ReadPseudo(const DialogPtr& dialog);
    void InvokeOnSetVital(std::string_view vital, bool on) const { onSetVital.Raise(vital, on); }
    engine::Routine PlayMusic(std::string name);
    const engine::AudioClip& GetMusic(std::string_view name) const;
    void PlaySfx(std::string_view name) const;
    void PlayVitalSfx(std::string_view parameter, char operation) const;

    // Game over.

    void GameOver();
    engine::Routine EndGame(engine::ui::CanvasGroup canvas, float from, float to, float seconds);

    // From the title to the chat.

    void KOnEnable();
    // The driver works by events and routines, so a frame and the end of its state ask nothing of it.
    void KUpdate() {}
    void KOnDisable() {}
    void FinishedIntroAnimation();
    void NewGamePress();
    void NewGame();
    void IntroToggleChanged() const;
    void IntroContinue();
    void ContinuePress();
    engine::Routine StartGameAfter(float seconds);
    void Contact() const;
    void Rate() const;

private:
    void Awake() override;

    /// Where the player left a story's passage.
    struct Place {
        Dialogs unseen;  ///< The first of them timed as the save says.
        /// The stories that the lines already read hand over to, by class name: the player's place moves
        /// only once the next story begins.
        std::vector<std::string> handOvers;

        bool HasWayOn() const;
    };

    int validStory(int index) const;
    void makeCurrent(int index);
    std::optional<Place> replayToPlace();
    bool tryToPlay(const std::function<void()>& play);
    void replayLinks(const std::vector<int>& positions);
    void beginAfresh();
    Place placeIn(const Dialogs& passage) const;
    void StoryOnPassageEnter(const Vantle::StoryPassage& passage);
    void StoryOnOutput(const Vantle::OutputPtr& output) { dialogues.DisplayOutput(output); }
    void StoryOnOutputRemoved(const Vantle::OutputPtr& output);
    void StoryOnPassageDone();

    void runDirectives(Dialog& dialog);
    void setParameter(PseudoCode& code, std::string_view parameter);
    std::optional<int> storyOfClass(std::string_view className) const;
    void loadChapter(std::string_view className);
    void takeUpHandOver(std::string_view className);
    void handOver(int index);
    void changeMusic(std::string_view name);
    engine::Routine fadeMusicTo(float volume);

    void forgetChatSinceGameOver() const;

    void StartNewGame();
    void StartGame();
    void fadeOutMainMenus();

    Vantle::Story* story = nullptr;  ///< None before the game starts and after it is over.
    std::vector<engine::Subscription> _storyEvents;
    PassageDialogs dialogues;
    /// True while a story is being played back to the player's place, which stays where it is.
    bool _replaying = false;
    Dialogs _playedBack;
    engine::RoutineHandle _chapterChange;
    int _handingOverTo = 0;  ///< The story that the hand-over under way begins.

    engine::AudioSource* audioSource = nullptr;
    engine::RoutineHandle musicPlayer;

    bool _gameIsOver = false;
    bool _leftMainMenu = false;
};

}  // namespace shell
