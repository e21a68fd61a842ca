// Music and effects.
#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "shell/app/persistent_singleton.h"
#include "shell/driver/story_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

// Counts from 0, so the list needs at least four clips: at() throws std::out_of_range on a shorter
// one.
constexpr std::size_t kFallbackMusic = 3;
constexpr float kMusicVolume = 0.6F;
// Going from silence to 0.6 at this rate takes 1.2 seconds, and fading out takes as long again.
constexpr float kVolumePerSecond = 0.5F;

struct VitalCue {
    std::string_view parameter;
    std::string_view gain;
    std::string_view loss;
};

constexpr std::array kVitalCues{
    VitalCue{"suspicion", "Tolvane_Suspicion_Gain_01", "Tolvane_Suspicion_Lose_01"},
    VitalCue{"mindset", "Tolvane_Mindset_Positive_01", "Tolvane_Mindset_Negative_02"},
    VitalCue{"trust", "Tolvane_Trust_Positive_03", "Tolvane_Trust_Negative_02"},
};

}  // namespace

void StoryManager::Awake() {
    audioSource = &PersistentSingleton::Instance()->audioSource;
}

void StoryManager::changeMusic(std::string_view name) {
    // Saved now rather than after the fade, so that closing the game meanwhile loses nothing.
    Prefs().SetString(keys::kMusic, name);
    // Two routines fading the same source would pull its volume in opposite directions, so the
    // earlier one ends first.
    musicPlayer.Stop();
    musicPlayer = StartRoutine(PlayMusic(std::string(name)));
}

// Takes the name by value because the routine lives on over many frames, after the caller's view
// may have gone.
engine::Routine StoryManager::PlayMusic(std::string name) {
    const auto& playing = audioSource->Clip();
    if (!playing && audioSource->IsPlaying()) {
        co_return;
    }
    if (!playing || !engine::EqualsIgnoringCase(playing->name, name)) {
        if (playing) {
            co_await fadeMusicTo(0);
        }
        // Silenced before the clip changes, so that the new one starts unheard and the fade below
        // brings it in.
        audioSource->SetVolume(0);
        audioSource->SetClip(GetMusic(name));
        audioSource->Play();
    }
    // Even the right clip may be quiet, if a scene load cut a fade short.
    co_await fadeMusicTo(kMusicVolume);
}

engine::Routine StoryManager::fadeMusicTo(float volume) {
    while (audioSource->Volume() != volume) {
        const float now = audioSource->Volume();
        const float step = kVolumePerSecond * deltaTime();
        // The clamp yields the target itself once it lies within one step, so the exact comparison
        // above can end the loop. From 0.58 with a step of 0.05 the range is 0.53 to 0.63, and 0.6
        // is set without overshooting.
        audioSource->SetVolume(std::clamp(volume, now - step, now + step));
        co_await engine::NextFrame();
    }
}

const engine::AudioClip& StoryManager::GetMusic(std::string_view name) const {
    const auto named = [name](const engine::AudioClip& clip) {
        return engine::EqualsIgnoringCase(clip.name, name);
    };
    const auto clip = std::find_if(musics.begin(), musics.end(), named);
    return clip != musics.end() ? *clip : musics.at(kFallbackMusic);
}

void StoryManager::PlaySfx(std::string_view name) const {
    // Does not stop at the first match: clips that share a name all sound together, and an unknown
    // name is silent.
    for (const engine::AudioClip& clip : sfx) {
        if (engine::EqualsIgnoringCase(clip.name, name)) {
            sfxSource->PlayOneShot(clip);
        }
    }
}

void StoryManager::PlayVitalSfx(std::string_view parameter, char operation) const {
    for (const VitalCue& cue : kVitalCues) {
        // Setting a value outright makes no sound. Any other sign but '+' counts as a loss.
        if (cue.parameter == parameter && operation != '=') {
            PlaySfx(operation == '+' ? cue.gain : cue.loss);
        }
    }
}

}  // namespace shell
