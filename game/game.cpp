/*
 * Puts one run of the game together: the constructor sets up the services, makes a device object
 * that outlives scene changes, registers the scenes and loads the first. After that, subscriptions
 * commit the store when the world settles and rest the audio when the window is hidden. The scene
 * builders are handed the game itself, whose Show() and Clip() give them screens and sounds.
 * ShowAlreadyRunning() needs no Game and makes a bare world and window.
 */
#include "game/game.h"

#include "game/scenes/scenes.h"
#include "shell/app/notification_controller_android.h"
#include "shell/app/save_notice.h"
#include "shell/app/scene_names.h"
#include "shell/app/screen_prevent.h"

namespace game {
namespace {

constexpr std::string_view kFirstScene = "Terms";
constexpr std::string_view kIcon = "art/tolvane.svg";
constexpr float kAlreadyRunningSeconds = 3;

engine::Routine CloseSoon(engine::ui::Window& window) {
    co_await engine::WaitSeconds(kAlreadyRunningSeconds);
    window.Close();
}

}  // namespace

// The store and the notifications take their paths from the member, as `runSettings` has been
// moved from by then. `settings` must therefore stay declared ahead of them.
Game::Game(Settings runSettings, const engine::Clock& clock)
    : settings(std::move(runSettings)),
      store(settings.dataFolder / "save.db"),
      notifications(settings.dataFolder / "notifications", settings.notifier),
      world(clock),
      window(world, kTitle) {
    window.SetIcon(kIcon);
    notifications.Resume();
    world.settled.Subscribe([this] { store.Commit(); });
    window.hidden.Subscribe([this] { audio.RestIfSilent(); });

    engine::GameObject& device = world.CreateObject("Device");
    device.KeepAcrossScenes();
    device.AddComponent<shell::NotificationControllerAndroid>(notifications);
    device.AddComponent<shell::ScreenPrevent>(window);
    const engine::ui::Item notice = Show(device, window.Load("Tolvane/Notice.qml"));
    device.AddComponent<shell::SaveNotice>(store, notice.As<engine::ui::Button>());
    window.SetBackgroundColor(notice.GetColor("ground"));

    // In the order of play, which gives each its build index.
    world.AddScene({std::string(kFirstScene), [this](engine::World&) { BuildTerms(*this); }});
    world.AddScene({std::string(shell::kOpeningScene), [this](engine::World&) { BuildLogoSplash(*this); }});
    world.AddScene({"Splash", [this](engine::World&) { BuildOpeningSplash(*this); }});
    world.AddScene(MainScene(*this));
    world.LoadScene(kFirstScene);
}

engine::ui::Item Game::Show(engine::GameObject& owner, const engine::ui::Template& screen) const {
    return owner.AddComponent<engine::ui::Screen>(screen.Instantiate(window.canvas())).root();
}

engine::AudioClip Game::Clip(std::string_view name) const {
    return {std::string(name), settings.soundsFolder / std::string(name).append(".ogg")};
}

void ShowAlreadyRunning(const engine::Clock& clock) {
    engine::World world(clock);
    engine::ui::Window window(world, kTitle);
    window.SetIcon(kIcon);
    const engine::ui::Item root = window.Load("Tolvane/AlreadyRunning.qml").Instantiate(window.canvas());
    window.SetBackgroundColor(root.GetColor("color"));
    world.CreateObject("Screen").AddComponent<engine::ui::Screen>(root).StartRoutine(CloseSoon(window));
    window.Run();
    // Locals die in reverse order, the window before the world, so the objects are cleared while
    // the canvas that holds their screen still exists.
    world.Clear();
}

}  // namespace game
