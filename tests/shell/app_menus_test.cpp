// The side menu, the reset key and the notices about the save.
#include "shell/app/persistent_singleton.h"
#include "shell/app/sound_manager.h"
#include "tests/play/playing.h"
#include "tests/support/eventually.h"

namespace play {
namespace {

using namespace stories;
using namespace testing;

class SideMenu : public Playing {
protected:
    SideMenu() {
        UseChapters(
            {{{1, "One", {Line("SID: First.@set(Trust=5)@"), Reply("On", "One"), Reply("Off", "One")}}}});
        // Trust is set to 5 so that the reset test has a saved value to keep on Dismiss and lose
        // on Yes. Both replies lead back to the same passage.
        NewGame();
        Replies();
        OpenMenu();
    }

    void OpenMenu() {
        Tap("ShowMenu");
        Wait(0.5);
    }

    Texts Switches() const {
        return {Find("MusicSwitch").GetText("sprite"), Find("EffectsSwitch").GetText("sprite"),
                Find("VolumeSwitch").GetText("sprite")};
    }

    // Reads the audio source itself, so a test can compare what is muted with what the switches
    // show.
    static bool MusicIsMuted() { return shell::PersistentSingleton::Instance()->audioSource.Mute(); }
    static std::vector<bool> EffectsAreMuted() {
        std::vector<bool> muted;
        for (const engine::AudioSource* source : shell::SoundManager::Instance()->soundEffects) {
            muted.push_back(source->Mute());
        }
        return muted;
    }
};

TEST_F(SideMenu, MusicAndEffectsStayOffAcrossRunsButTheVolumeOnlyForTheScene) {
    Tap("MusicSwitch");
    EXPECT_TRUE(MusicIsMuted());
    // The two switches are independent: muting the music leaves the effects on.
    EXPECT_THAT(EffectsAreMuted(), Each(false));
    Tap("EffectsSwitch");
    Tap("VolumeSwitch");
    EXPECT_EQ(game().audio.Volume(), 0);
    EXPECT_THAT(Switches(), ElementsAre("musicOff", "effectsOff", "volumeOff"));

    // Leaving the scene brings the volume back to 1, while the other two switches are still off
    // after a restart.
    Tap("MainMenu");
    Frame();
    EXPECT_EQ(game().audio.Volume(), 1);

    Restart();
    EXPECT_THAT(Switches(), ElementsAre("musicOff", "effectsOff", "volumeOn"));
    EXPECT_TRUE(MusicIsMuted());
    // Each(true) also matches an empty list, so the list must be shown to have elements first.
    EXPECT_THAT(EffectsAreMuted(), AllOf(Not(IsEmpty()), Each(true)));

    OpenMenu();
    Tap("MusicSwitch");
    EXPECT_FALSE(MusicIsMuted());
    // A stored 1 stands for off: the music has just been switched on again and gives 0, while the
    // effects are still off and give 1.
    EXPECT_EQ(Parameter("musicon"), 0);
    EXPECT_EQ(Parameter("effectson"), 1);
}

TEST_F(SideMenu, ItLeadsToTheMakerTheStoreAndTheMainMenu) {
    settings.addresses = {
        .site = {}, .makerPage = "maker", .androidStorePage = {}, .otherStorePage = "store", .dateFile = {}};
    // The addresses were changed while the game was already running, so it is started again with
    // them.
    Restart();
    OpenMenu();
    Tap("Contact");
    Tap("Rate");
    EXPECT_THAT(log, IsSupersetOf({HasSubstr("page \"maker\""), HasSubstr("page \"store\"")}));

    Tap("MainMenu");
    // Continuing from the main menu returns to the same two replies, with the line shown once and
    // not told again.
    Continue();
    EXPECT_THAT(Replies(), ElementsAre("On", "Off"));
    EXPECT_THAT(Bubbles(), ElementsAre("First."));
}

TEST_F(SideMenu, TheResetKeyAsksFirstAndIsDeafWhileThePlayerTypes) {
    // Tapping the text field gives it the keyboard, so the key counts as typing and no question
    // appears.
    Tap("FontSize");
    PressKey('O');
    Wait(0.5);
    EXPECT_FALSE(Shown("ConfirmReset"));

    // Tapping another control takes the keyboard from the text field, so the same key now opens
    // the question. Dismissing it leaves Trust at 5.
    Tap("MusicSwitch");
    PressKey('O');
    Tap("Dismiss");
    Wait(0.5);
    EXPECT_FALSE(Shown("ConfirmReset"));
    EXPECT_EQ(Parameter("trust"), 5);

    PressKey('O');
    Tap("Yes");
    ReachMainMenu();
    // The reset removes the keys themselves and does not just set them to zero. It takes the sound
    // settings along, so the music switched off above plays again.
    EXPECT_FALSE(Shown("Continue"));
    EXPECT_FALSE(game().store.HasKey("trust"));
    EXPECT_FALSE(MusicIsMuted());
    EXPECT_EQ(Parameter("introText"), 1);
    EXPECT_EQ(Parameter("privacy"), 1);
}

using SaveNotice = Playing;

TEST_F(SaveNotice, TellsOfADamagedSaveUntilItIsTapped) {
    // Written before the game first opens its save, so the game meets a file that is not a
    // database.
    support::WriteFile(settings.dataFolder / "save.db", std::string(5000, 'x'));
    ReachMainMenu();
    // Takes the expected error out of the list, which is empty afterwards.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("damaged")));
    EXPECT_THAT(Shown("Message").GetText("text"), HasSubstr(game().store.DamagedSave()->string()));

    Tap("Message");
    Frame();
    EXPECT_FALSE(Shown("Message"));
}

TEST_F(SaveNotice, TellsOfAFailingSaveForAsLongAsItFails) {
    const std::filesystem::path obstacle = settings.dataFolder / "obstacle";
    support::WriteFile(obstacle, "");
    // The data folder is placed beneath a plain file, so it cannot be created and saving fails.
    settings.dataFolder = obstacle / "tolvane";
    ReachMainMenu();
    // Unlike the notice of a damaged save, this one stays after a tap because its cause persists.
    Tap("Message");
    Frame();
    EXPECT_THAT(Shown("Message").GetText("text"), HasSubstr("not being saved"));

    std::filesystem::remove(obstacle);
    // The comma runs a frame before each look at the notice, so the game can try again now that
    // the folder can be created. The notice goes without a tap.
    EXPECT_TRUE(support::Eventually([this] { return Frame(), !Shown("Message"); }));
    errors.clear();
    // A new launch reads the save from disk, which shows that saving did resume.
    Launch();
    EXPECT_EQ(Parameter("privacy"), 1);
}

}  // namespace
}  // namespace play
