/*
 * Each builder follows the same path: create a world object, show a loaded QML screen on it, add a
 * component to that object, then hand the component the screen items it works with. The terms
 * screen also routes its widget events to the component, while the two splashes receive only the
 * window and their images.
 */
#include "game/scenes/scenes.h"
#include "shell/app/intro_logo_controller.h"
#include "shell/app/persistent_singleton.h"
#include "shell/app/scene_loader.h"
#include "shell/app/terms_privacy.h"

namespace game {
namespace {

using namespace engine::ui;

constexpr float kLogoGrowth = 1.18F;

}  // namespace

void BuildTerms(Game& game) {
    engine::GameObject& object = game.world.CreateObject("Terms");
    const Item screen = game.Show(object, game.window.Load("Tolvane/Terms.qml"));

    auto& terms = object.AddComponent<shell::TermsPrivacy>(game.store, game.settings.addresses.site);
    terms.termsPrivacy = screen.As<CanvasGroup>();
    terms.accept = screen.Find<Toggle>("Accept");
    terms.continueButton = screen.Find<CanvasGroup>("AcceptAndContinue");

    // `terms` refers to the component itself, so these handlers outlive this function, but they
    // need the component to stay at the same address while the widgets can fire.
    terms.accept.OnValueChanged([&terms] { terms.onAcceptValueChanged(); });
    terms.continueButton.As<Button>().OnClick([&terms] { terms.continuePress(); });
    screen.Find<Button>("TermsOfService").OnClick([&terms] { terms.Terms(); });
    screen.Find<Button>("PrivacyPolicy").OnClick([&terms] { terms.Privacy(); });
}

void BuildLogoSplash(Game& game) {
    game.world.CreateObject("Music").AddComponent<shell::PersistentSingleton>(game.audio);

    engine::GameObject& object = game.world.CreateObject("Logo splash");
    const Item screen = game.Show(object, game.window.Load("Tolvane/LogoSplash.qml"));
    auto& splash = object.AddComponent<shell::IntroLogoController>(game.window);
    splash.logoImage = screen.Find<Image>("Logo");
    // Both fields name the same item, so whatever scales one changes the other.
    splash.imageToScale = splash.logoImage;
    splash.sizeToScaleTo = kLogoGrowth;
}

void BuildOpeningSplash(Game& game) {
    engine::GameObject& object = game.world.CreateObject("Opening splash");
    const Item screen = game.Show(object, game.window.Load("Tolvane/OpeningSplash.qml"));
    auto& splash = object.AddComponent<shell::SceneLoader>(game.window);
    splash.logo = screen.Find<Image>("Logo");
    splash.img = screen.Find<Image>("Veil");
}

}  // namespace game
