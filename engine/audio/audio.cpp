/*
 * Puts volume, mute and clip handling in front of a mixer shared by every source. Setters keep
 * volumes within range and have the mixer refresh its levels, while playing and stopping are
 * passed on with the role of the sound. Sources hold a reference to the mixer and stop themselves
 * when destroyed, so it must outlive them.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"

namespace engine {

Audio::Audio() : _mixer(std::make_unique<Mixer>()) {}

Audio::~Audio() = default;

float Audio::Volume() const {
    return _mixer->Volume();
}

void Audio::SetVolume(float volume) {
    _mixer->SetVolume(std::clamp(volume, 0.0F, 1.0F));
}

void Audio::RestIfSilent() {
    _mixer->RestIfSilent();
}

AudioSource::AudioSource(Audio& audio) : _mixer(*audio._mixer) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::optional<AudioClip> clip) {
    // The mixer reads the clip again when it resumes music, so the source is withdrawn before the
    // clip changes.
    _mixer.Stop(*this, Mixer::Role::Clip);
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    _mixer.UpdateLevels();
}

void AudioSource::SetMute(bool mute) {
    if (std::exchange(_mute, mute) != mute) {
        _mixer.UpdateLevels();
    }
}

void AudioSource::Play() {
    if (!_clip) {
        return;
    }
    _mixer.Stop(*this, Mixer::Role::Clip);
    if (_loop) {
        _mixer.PlayMusic(*this);
    } else {
        _mixer.PlayEffect(*this, Mixer::Role::Clip, *_clip);
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    _mixer.PlayEffect(*this, Mixer::Role::OneShot, clip);
}

void AudioSource::Stop() {
    _mixer.Stop(*this, Mixer::Role::Clip);
    _mixer.Stop(*this, Mixer::Role::OneShot);
}

bool AudioSource::IsPlaying() const {
    return _mixer.IsPlaying(*this);
}

}  // namespace engine
