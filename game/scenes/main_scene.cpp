/*
 * Builds the main scene: it puts the QML screen on the canvas, adds the shell's components and
 * ties them to the screen's items by name. MainScene() returns two functions that share one
 * template, one to load it in the background and one to run a Builder over it. The Builder is a
 * temporary, so whatever must outlast it lives in components, and the click handlers refer to
 * those. Its steps pass what they find to one another through the story manager, so their order
 * matters.
 */
#include <deque>

#include "game/cast.h"
#include "game/scenes/scenes.h"
#include "shell/app/confirmation_menu.h"
#include "shell/app/date_conversion.h"
#include "shell/app/game_state.h"
#include "shell/app/intro_controller.h"
#include "shell/app/logon_animation.h"
#include "shell/app/menu.h"
#include "shell/app/notification_controller_android.h"
#include "shell/app/prologue_message_controller.h"
#include "shell/app/scene_names.h"
#include "shell/app/sound_manager.h"
#include "shell/app/start_anim.h"
#include "shell/app/text_fade.h"
#include "shell/app/text_scroller.h"
#include "shell/chat/gui_manager.h"
#include "shell/chat/vital.h"
#include "shell/driver/story_manager.h"
#include "shell/persistence/game_over_stats_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace game {
namespace {

using namespace engine::ui;
using namespace shell;

constexpr std::string_view kScreenFile = "Tolvane/Main.qml";

/// The fourth is the one that plays when no other is asked for.
constexpr std::array kMusic{"HopeTrack", "FearTrack", "HiTrack", "MainTrack"};
constexpr std::array kEffects{"KeySFX",
                              "Tolvane_Suspicion_Gain_01",
                              "Tolvane_Suspicion_Lose_01",
                              "Tolvane_Mindset_Positive_01",
                              "Tolvane_Mindset_Negative_02",
                              "Tolvane_Trust_Positive_03",
                              "Tolvane_Trust_Negative_02"};

constexpr float kSecondsBetweenElements = 3.2F;
constexpr float kSecondsBetweenFrames = 2.5F;
constexpr float kSecondsPerLetterFade = 1.6F;
constexpr float kLettersPerSecond = 24;
constexpr float kSecondsPerPageFade = 2;
constexpr float kLogonSeconds = 4;
constexpr float kLogonSecondsPerLetter = 0.01F;

/// What the scene's components share and none of them owns.
struct SceneAssets : engine::Component {
    // Passed to the story manager while still empty, and filled in place at the start of Build().
    CharactersAsset cast;
    // A deque leaves its elements where they are when it grows at the end, so the pointers that
    // effectSource() gives out stay valid as more sources are added. A vector could move them.
    std::deque<engine::AudioSource> effectSources;
};

/// Builds the main scene, one part of the screen at a time.
class Builder {
public:
    Builder(Game& game, const Template& screen) : _game(game), _screen(game.Show(_object, screen)) {}

    // The order is part of the design. The cast is filled before any step uses it, and addIntro()
    // reads the top bar that addChat() stores in the driver.
    void Build() {
        _game.window.SetBackgroundColor(_screen.GetColor("color"));
        _assets.cast = Cast(_game.window);
        addSaves();
        addStories();
        addSound();
        addChat();
        addGauges();
        addTitle();
        addIntro();
        addSideMenu();
        addCountdown();
    }

private:
    template <class T, class... Args>
    T& add(Args&&... args) {
        // Everything goes on the one game object, except the save manager and the stories, which
        // get objects of their own.
        return _object.AddComponent<T>(std::forward<Args>(args)...);
    }

    // Answers for every button of that name, so several in the layout can share one action. Each
    // gets its own copy of `answer`, which must not capture the builder, since clicks come after
    // it is gone.
    void onClick(std::string_view button, const std::function<void()>& answer) const {
        for (const Button& each : _screen.FindAll<Button>(button)) {
            each.OnClick(answer);
        }
    }

    // Adds a new source on each call and returns its address in the scene's assets. Without a name
    // the source gets no clip here, as with the one made for the driver.
    engine::AudioSource* effectSource(std::string_view clip = {}) {
        engine::AudioSource& source = _assets.effectSources.emplace_back(_game.audio);
        if (!clip.empty()) {
            source.SetClip(_game.Clip(clip));
        }
        return &source;
    }

    void addSaves();
    void addStories();
    void addSound();
    void addChat();
    void addGauges();
    void addTitle();
    void addIntro();
    void addSideMenu();
    void addCountdown();
    Item addConfirmation(std::string_view name, std::function<void()> confirmed);

    // Members are initialised in this order, and each needs those above it: the object comes from
    // the game, the screen is shown for the object, and the story manager takes the cast out of
    // the assets. Moving one up would use another before it is ready.
    Game& _game;
    engine::GameObject& _object = _game.world.CreateObject("Game");
    Item _screen;
    SceneAssets& _assets = add<SceneAssets>();
    StoryManager& _driver = add<StoryManager>(_assets.cast);
    GUIManager& _chat = add<GUIManager>();
};

void Builder::addSaves() {
    auto& prefs = _game.world.CreateObject("Saves").AddComponent<PlayerPrefManager>(_game.store);
    // They would announce messages that no longer exist.
    prefs.onDeleteAll.Subscribe(NotificationControllerAndroid::CancelAllNotifications);

    auto& stats = add<GameOverStatsManager>();
    // The two managers point at each other, so both links are set here, once both exist.
    stats.storyManager = &_driver;
    stats.sufix = "@chapterstart";  // No parameter's name can hold an "@".
    _driver.statsManager = &stats;
}

void Builder::addStories() {
    const auto addStory = [this](const Settings::MakeStory& make) {
        std::unique_ptr<Vantle::Story> story = make();
        story->AutoPlay = false;
        // The driver gets a bare pointer, taken before the next line moves ownership to a new
        // object in the world.
        _driver.stories.push_back(story.get());
        _game.world.CreateObject("Story").Attach(std::move(story));
    };
    std::for_each(_game.settings.chapters.begin(), _game.settings.chapters.end(), addStory);
    // Counted before the side story joins the list, so the count is also the side story's index.
    // With three chapters at 0 to 2, it is 3, and that is what PickSideStory passes on.
    _driver.chapterCount = static_cast<int>(_driver.stories.size());
    addStory(_game.settings.sideStory);

    _driver.guiManager = &_chat;
    _driver.addresses = _game.settings.addresses;
    // Both states are made while the arguments are evaluated, so they are components before the
    // manager is. The list puts GameState first and holds bare pointers.
    add<KStateManager>(states::GAME_STATE,
                       std::vector<KState*>{&add<GameState>(_driver, _chat), &add<MenuState>()});
}

void Builder::addSound() {
    // The driver's lists keep the order of the tables above, so MainTrack lands at index 3.
    for (const char* name : kMusic) {
        _driver.musics.push_back(_game.Clip(name));
    }
    for (const char* name : kEffects) {
        _driver.sfx.push_back(_game.Clip(name));
    }
    _driver.sfxSource = effectSource();
    // Slots go by position. The fourth has no source, which leaves ReplyClick at index 4 and
    // PopupOpen at 5; whatever walks this list will meet a null at index 3.
    _chat.clipsSource = {effectSource("Message1"),   effectSource("Message2"),
                         effectSource("Message3"),   nullptr,
                         effectSource("ReplyClick"), effectSource("PopupOpen")};
    _chat.carouselStepSource = effectSource("CarouselStep");

    auto& sound = add<SoundManager>();
    // By now all seven sources exist: the driver's, five for the chat's slots and the carousel's.
    // One made after this loop would be missing from the sound manager's list.
    for (engine::AudioSource& source : _assets.effectSources) {
        sound.soundEffects.push_back(&source);
    }
    sound.icons = {"effectsOn", "effectsOff", "musicOn", "musicOff"};
    sound.musicButton = _screen.Find<Image>("MusicSwitch");
    sound.effectsButton = _screen.Find<Image>("EffectsSwitch");
    onClick("MusicSwitch", [&sound] { sound.Music(); });
    onClick("EffectsSwitch", [&sound] { sound.Effects(); });
}

void Builder::addChat() {
    // A local name for the component, so that the handlers below capture it and not `this`, which
    // would dangle once the builder is gone. Other steps do the same with the driver.
    GUIManager& chat = _chat;
    // The finds below search within the chat's item, whereas onClick() searches the whole screen.
    const Item screen = _driver.chatScreen = _screen.Find("Chat");
    chat.characters = &_assets.cast;
    chat.selectButtonTemplate = _game.window.Load("Tolvane/ReplyButton.qml");
    chat.multiDialogButtonTemplate = _game.window.Load("Tolvane/ReplyCarousel.qml");
    // Both carousels come from one file and differ only in this flag.
    chat.multiDialogButtonTemplate2 = chat.multiDialogButtonTemplate.With({{"hierarch", true}});
    chat.multiDialogChildButtonTemplate = _game.window.Load("Tolvane/ReplyOption.qml");
    chat.optionQuadTemplate = _game.window.Load("Tolvane/ReplyMark.qml");

    chat.scrollRect = {screen.Find<ScrollView>("MainWindow"), screen.Find<ScrollView>("PopupWindow")};
    chat.popupAnimator = _driver.PopupAnimator = screen.Find<Animator>("PopupAnimator");
    chat.TopWindowAnimator = _driver.TopWindowAnimator = screen.Find<Animator>("TopWindowAnimator");
    chat.incomingLight = screen.Find<Image>("IncomingLight");
    chat.goToRecentMessagesButton = screen.Find("GoToRecent");
    chat.LeftButton = screen.Find<Button>("LeftEdge");
    chat.RightButton = screen.Find<Button>("RightEdge");
    chat.glowL = screen.Find("LeftGlow");
    chat.glowR = screen.Find("RightGlow");
    chat.debugs = {screen.Find<Text>("ReminderTime"), screen.Find<Text>("NextDialogTime")};
    chat.debugNotification = screen.Find<Text>("LastNotification");
    chat.textSizeField = screen.Find<InputField>("FontSize");

    _driver.topWindow = screen.Find<Button>("TopBar");
    // The same two items as in `scrollRect`, in the same order, taken as canvas groups: 0 is the
    // main window and 1 the popup.
    _driver.optionButtons = {chat.scrollRect[0].As<CanvasGroup>(), chat.scrollRect[1].As<CanvasGroup>()};
    onClick("TopBar", [&chat] { chat.TopWindowButtonPress(); });
    onClick("GoToRecent", [&chat] { chat.ForceLerp(); });
    onClick("ApplyFontSize", [&chat] { chat.ReloadScene(); });
}

void Builder::addGauges() {
    const std::vector<Item> gauges = _screen.FindAll("Gauge");
    const std::vector<Image> miniIcons = _screen.FindAll<Image>("MiniIcon");
    // Gauges, mini icons and the values of `Vitals` are matched by position alone, so the layout
    // must list them in the order of the enum. With fewer mini icons than gauges, at() throws;
    // extra ones are ignored.
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        const Item& gauge = gauges[i];
        auto& vital = add<Vital>();
        vital.vital = static_cast<Vitals>(i);
        vital.vitalSprite = vital.name();
        vital.lockedSprite = "locked";
        vital.vitalColor = gauge.GetColor("accent");
        // Takes the accent from `vitalColor`, which must be set first.
        vital.auxColors = {vital.vitalColor, gauge.GetColor("gloom")};
        vital.vitalText = gauge.Find<Text>("Reading");
        vital.vitalImage = gauge.Find<Image>("Icon");
        vital.miniVitalImage = miniIcons.at(i);
        vital.tube = gauge.Find<Image>("Tube");
        vital.lateralTubeL = gauge.Find<Image>("LeftTube");
        vital.lateralTubeR = gauge.Find<Image>("RightTube");
        vital.slider = gauge.Find<Slider>("Bar");
        _chat.Vitals.push_back(&vital);
    }
}

void Builder::addTitle() {
    StoryManager& driver = _driver;
    driver.gameOver = _screen.Find<CanvasGroup>("Cover");
    driver.titleScreen = _screen.Find("Title");
    driver.mainMenuNewGame = _screen.Find<CanvasGroup>("NewGameMenu");
    driver.mainMenuContinue = _screen.Find<CanvasGroup>("ContinueMenu");
    driver.confirmationMenu = addConfirmation("ConfirmNewGame", [&driver] { driver.NewGame(); });
    driver.CanvasAnimator = _screen.Find<Animator>("CanvasAnimator");
    // The capture's initialiser runs once, when the handler is made, so a single StartAnim is
    // added now and not one each time the animation finishes. The Main Menu button below is wired
    // in the same way.
    driver.CanvasAnimator.OnFinished([&start = add<StartAnim>(driver)] { start.Finished(); });
    onClick("NewGame", [&driver] { driver.NewGamePress(); });
    onClick("Continue", [&driver] { driver.ContinuePress(); });
}

void Builder::addIntro() {
    StoryManager& driver = _driver;
    driver.introText = _screen.Find<CanvasGroup>("Intro");
    driver.introToggle = _screen.Find<Toggle>("SkipIntro");
    // Any stored number but zero turns the toggle on. This comes before the handler is attached,
    // so restoring the saved choice does not count as a change by the player.
    driver.introToggle.SetOn(_game.store.GetInt(keys::kSkipIntro) != 0);
    driver.introToggle.OnValueChanged([&driver] { driver.IntroToggleChanged(); });

    // Made from the inside out: the prologue needs the logon animation, and the intro controller
    // needs the prologue.
    auto& logon = add<LogonAnimation>();
    logon.storyManager = &driver;
    logon.canvasGroup = _screen.Find<CanvasGroup>("Logon");
    logon.texts = {"Device =Awake", "User 4471 =Accounted For", "Doubts =None on Record",
                   "May Our Frequencies Align."};
    logon.totalAnimationTime = kLogonSeconds;
    logon.timePerCharacter = kLogonSecondsPerLetter;
    // Searched for inside the logon group, so the group must be assigned first.
    logon.loading = logon.canvasGroup.Find<Image>("Loading");
    logon.output = logon.canvasGroup.Find<Text>("Output");
    logon.topWindow = driver.topWindow;
    driver.logon = &logon;

    auto& prologue = add<PrologueMessageController>();
    prologue.storyManager = &driver;
    prologue.logon = &logon;
    prologue.timePerPage = kSecondsPerPageFade;
    for (const CanvasGroup& group : driver.introText.FindAll<CanvasGroup>("Page")) {
        // The reference serves only this turn of the loop, since adding the next page may move the
        // earlier ones.
        auto& page = prologue.pages.emplace_back(PrologueMessageController::Page{group, {}});
        for (const Text& text : group.FindAll<Text>("Words")) {
            // One fade for each text, in the order in which the page lists them. The page keeps a
            // pointer, while the fade itself is a component of the game object.
            auto& fade = add<TextFade>(text, prologue);
            fade.fadeDuration = kSecondsPerLetterFade;
            fade.travelSpeed = kLettersPerSecond;
            page.texts.push_back(&fade);
        }
    }

    auto& intro = add<IntroController>();
    intro.storyManager = &driver;
    intro.prologue = &prologue;
    intro.frames = driver.introText.FindAll("Frame");
    intro.timeBetweenElements = kSecondsBetweenElements;
    intro.timeBetweenFrames = kSecondsBetweenFrames;
    driver.introController = &intro;
    onClick("ExitIntro", [&intro] { intro.ExitIntro(); });
}

void Builder::addSideMenu() {
    StoryManager& driver = _driver;
    auto& menu = add<Menu>(_game.window, _game.audio);
    menu.storyMan = &driver;
    menu.anim = _screen.Find<Animator>("MenuAnimator");
    menu.engAnim = _screen.Find<Animator>("CompanionAnimator");
    menu.volumeOn = "volumeOn";
    menu.volumeOff = "volumeOff";
    menu.volumeImage = _screen.Find<Image>("VolumeSwitch");
    menu.choosePanel = _screen.Find("StoryChooser");
    // Yes in this panel calls the menu's ReloadScene(). The menu keeps the panel that comes back.
    menu.resetConfirmation = addConfirmation("ConfirmReset", [&menu] { menu.ReloadScene(); });
    _chat._menu = &menu;

    onClick("ShowMenu", [&menu] { menu.ShowMenu(); });
    onClick("VolumeSwitch", [&menu] { menu.ChangeVolumeState(); });
    onClick("MainMenu", [&button = add<MainMenuButton>()] { button.GoToMainMenu(); });
    onClick("Contact", [&driver] { driver.Contact(); });
    onClick("Rate", [&driver] { driver.Rate(); });

    onClick("Stories", [&menu, &driver] {
        menu.ShowMenu();
        // Set before the panel is activated, so that it does not appear with the chapter of an
        // earlier visit.
        menu.choosePanel.SetFloat("chapter", static_cast<float>(driver.ReachedChapter()));
        menu.choosePanel.SetActive(true);
    });
    // The reached chapter is asked for at each press, not when the scene is built, so progress
    // made in between counts.
    onClick("PickChapter", [&menu, &driver] { menu.PickStory(driver.ReachedChapter()); });
    onClick("PickSideStory", [&menu, &driver] { menu.PickStory(driver.chapterCount); });
    onClick("CloseChooser", [&menu] { menu.choosePanel.SetActive(false); });
}

void Builder::addCountdown() {
    auto& countdown = add<DateConversion>();
    countdown.dateFileAddress = _game.settings.addresses.dateFile;
    countdown.window = _screen.Find("Countdown");
    countdown.title = countdown.window.Find<Text>("Heading");
    countdown.timer = countdown.window.Find<Text>("Timer");
    _driver.dateConversion = &countdown;
    onClick("CloseCountdown", [&countdown] { countdown.OpenButton(); });

    auto& scroller = add<TextScroller>(countdown.window.Find("Epilogue"));
    // Starts disabled, then follows the window: each change of visibility sets it to whether the
    // countdown is active, so the scroller is off while the window is hidden.
    scroller.SetEnabled(false);
    countdown.window.On("visibleChanged", [&] { scroller.SetEnabled(countdown.window.IsActive()); });
}

// Wires up a yes-or-no panel that is already in the layout and returns it, so that the caller can
// keep it. `confirmed` is moved into the Yes button and runs later, so what it captures must
// outlive this call.
Item Builder::addConfirmation(std::string_view name, std::function<void()> confirmed) {
    Item panel = _screen.Find(name);
    auto& menu = add<ConfirmationMenu>();
    menu.yes = panel.Find<Button>("Yes");
    menu.no = panel.Find<Button>("No");
    menu.left = panel.Find<Button>("Left");
    menu.right = panel.Find<Button>("Right");

    // Shared by No and Dismiss, so both ways out leave the menu in the same state. It holds the
    // panel by value because the local is gone when a click comes, and the menu by reference
    // because that is a component.
    const auto close = [&menu, panel] {
        panel.SetActive(false);
        menu.Left();
    };
    menu.left.OnClick([&menu] { menu.Left(); });
    menu.right.OnClick([&menu] { menu.Right(); });
    // Runs just the caller's action; unlike No, it does not hide the panel here.
    menu.yes.OnClick(std::move(confirmed));
    menu.no.OnClick(close);
    panel.Find<Button>("Dismiss").OnClick(close);
    return panel;
}

}  // namespace

engine::Scene MainScene(Game& game) {
    // Shared by the two functions below, so that the build sees the template the preload has put
    // there. It lives as long as either of them does.
    const auto screen = std::make_shared<Template>();
    return {
        .name = std::string(kMainScene),
        .build = [&game, screen](engine::World&) { Builder(game, *screen).Build(); },
        .preload =
            [&game, screen] {
                // Only the first call starts the load. Later calls, also those for another visit
                // to the scene, find the template set and go straight to the question of whether
                // it is ready.
                if (!*screen) {
                    *screen = game.window.LoadInBackground(kScreenFile);
                }
                // False while the load is still under way, so this is meant to be asked again. The
                // build uses the template as it stands and must wait for true.
                return screen->IsLoaded();
            },
    };
}

}  // namespace game
