/*
 * Flips the music and effects switches, applies them to the sources and icons, and stores them.
 * Update keeps the newest carousel in step with the effects switch.
 */
#include "shell/app/sound_manager.h"

#include "shell/app/persistent_singleton.h"
#include "shell/chat/multi_dialog_button.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

void Mute(const std::vector<engine::AudioSource*>& sources, bool mute) {
    for (engine::AudioSource* source : sources) {
        source->SetMute(mute);
    }
}

}  // namespace

void SoundManager::Awake() {
    SingleInstance::Awake();
    // The music source belongs to another component, whose instance must exist by now.
    musics = {&PersistentSingleton::Instance()->audioSource};
}

void SoundManager::Start() {
    if (Prefs().GetInt(keys::kMusicMuted) == 1) {
        // The switch starts out on, so one flip turns it off, mutes the music, sets the icon and
        // stores the 1 again.
        Music();
    } else {
        Mute(musics, false);  // The music outlives the scene, and a wipe may have reset its switch.
    }
    if (Prefs().GetInt(keys::kEffectsMuted) == 1) {
        Effects();
    }
}

void SoundManager::Music() {
    musicOn = !musicOn;
    Mute(musics, !musicOn);
    musicButton.SetSprite(icons[musicOn ? kMusicOn : kMusicOff]);
    Prefs().SetInt(keys::kMusicMuted, musicOn ? 0 : 1);
}

void SoundManager::Effects() {
    effectsOn = !effectsOn;
    Mute(soundEffects, !effectsOn);
    Update();
    effectsButton.SetSprite(icons[effectsOn ? kEffectsOn : kEffectsOff]);
    Prefs().SetInt(keys::kEffectsMuted, effectsOn ? 0 : 1);
}

void SoundManager::Update() {
    // Mute equal to effectsOn means that the two disagree: with the effects on, a muted carousel
    // is unmuted here.
    if (currentMultiDialog && currentMultiDialog->audioSource.Mute() == effectsOn) {
        currentMultiDialog->audioSource.SetMute(!effectsOn);
    }
}

}  // namespace shell
