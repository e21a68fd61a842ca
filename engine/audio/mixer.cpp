/*
 * Drives SDL_mixer for all sources: one stream for music and a fixed set of channels for effects,
 * each remembering the source it serves. Playing anything opens the device on demand, and resting
 * closes it but keeps the music's source and position. `UpdateLevels` is where the two meet again:
 * it applies volumes, pauses inaudible music and restarts a rested stream. The source pointers are
 * not owned, so a source has to be stopped before it goes away.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 46 ms: prompt enough for a tap's click, and half the wake-ups of the customary size.
constexpr int kBufferFrames = 2048;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

void LogUnreadable(const AudioClip& clip) {
    LogWarning("Cannot play " + clip.path.string() + ": " + Mix_GetError());
}

}  // namespace

Mixer::~Mixer() {
    closeDevice();
}

void Mixer::PlayMusic(const AudioSource& source) {
    _musicSource = &source;
    streamMusic(0);
    UpdateLevels();
}

void Mixer::PlayEffect(const AudioSource& source, Role role, const AudioClip& clip) {
    Mix_Chunk* effect = openDevice() ? decoded(clip) : nullptr;
    if (effect == nullptr) {
        return;
    }
    int channel = Mix_GroupAvailable(kAnyChannel);
    if (channel < 0) {
        // With no channel free, the oldest effect gives way; the floor of 0 covers a search that
        // finds none.
        channel = std::max(Mix_GroupOldest(kAnyChannel), 0);
    }
    _channels.at(channel) = {.source = &source, .role = role};
    Mix_Volume(channel, levelOf(source));
    Mix_PlayChannel(channel, effect, 0);
}

void Mixer::Stop(const AudioSource& source, Role role) {
    if (role == Role::Clip && _musicSource == &source) {
        // Without a source, later level changes cannot bring the music back.
        _musicSource = nullptr;
        _music.reset();
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (_channels.at(channel).source == &source && _channels.at(channel).role == role) {
            Mix_HaltChannel(channel);
            _channels.at(channel) = {};
        }
    }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // An entry keeps its source after the effect has ended, so SDL_mixer is asked as well.
        if (_channels.at(channel).source == &source && Mix_Playing(channel) != 0) {
            return true;
        }
    }
    return _musicSource == &source;
}

void Mixer::SetVolume(float volume) {
    _volume = volume;
    UpdateLevels();
}

void Mixer::UpdateLevels() {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (const AudioSource* source = _channels.at(channel).source) {
            Mix_Volume(channel, levelOf(*source));
        }
    }
    // A source without a stream is rested music, or has no device. Once audible it resumes where
    // it stopped: rested at 12.5 s, it starts again at 12.5 s.
    if (!_music && isMusicAudible()) {
        streamMusic(_restedAt);
    }
    // Tested afresh, because a failed load above clears the stream and the source together.
    if (_music) {
        const int level = levelOf(*_musicSource);
        Mix_VolumeMusic(level);
        // Decoding what nobody hears would be most of what a hidden, muted game costs.
        if (level == 0) {
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    }
}

void Mixer::RestIfSilent() {
    if (_device != Device::Open || isMusicAudible()) {
        return;
    }
    // The position must be read before `closeDevice` frees the stream. The source stays set, so
    // the music still counts as playing.
    if (_music) {
        _restedAt = Mix_GetMusicPosition(_music.get());
    }
    closeDevice();
}

void Mixer::streamMusic(double fromSecond) {
    _music.reset();
    if (!openDevice()) {
        return;
    }
    const AudioClip& clip = *_musicSource->Clip();
    _music.reset(Mix_LoadMUS(clip.path.c_str()));
    // The level comes first, or the opening would sound at that of the music before.
    Mix_VolumeMusic(levelOf(*_musicSource));
    if (!_music || Mix_FadeInMusicPos(_music.get(), kForever, 0, fromSecond) != 0) {
        LogUnreadable(clip);
        // Dropping the source keeps each later level change from trying the unreadable file again.
        Stop(*_musicSource, Role::Clip);
    }
}

bool Mixer::isMusicAudible() const {
    return _musicSource != nullptr && levelOf(*_musicSource) > 0;
}

bool Mixer::openDevice() {
    if (_device == Device::Closed) {
        // SDL would turn Ctrl+C and SIGTERM into events that nobody here reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
            Mix_AllocateChannels(kChannels);
            _device = Device::Open;
        } else {
            LogWarning(std::string("No sound device, playing silent: ") + SDL_GetError());
            // This state lasts as long as the mixer, since resting closes only an open device; the
            // warning is thus logged once.
            _device = Device::Missing;
        }
    }
    return _device == Device::Open;
}

void Mixer::closeDevice() {
    // The stream and the samples are freed while SDL_mixer still has its device.
    _music.reset();
    _effects.clear();
    _channels = {};
    if (_device == Device::Open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    // A missing device needs SDL_Quit too, as SDL_Init may have succeeded before the opening
    // failed.
    if (std::exchange(_device, Device::Closed) != Device::Closed) {
        SDL_Quit();
    }
}

Mix_Chunk* Mixer::decoded(const AudioClip& clip) {
    // A file that fails to load keeps its null entry, so it is neither read nor logged again until
    // the device closes and empties the cache.
    const auto [entry, isNew] = _effects.try_emplace(clip.path, nullptr, Mix_FreeChunk);
    Effect& effect = entry->second;
    if (isNew) {
        effect.reset(Mix_LoadWAV(clip.path.c_str()));
        if (!effect) {
            LogUnreadable(clip);
        }
    }
    return effect.get();
}

int Mixer::levelOf(const AudioSource& source) const {
    // Both volumes at 0.5 give 0.5 * 0.5 * 128 = 32. A product below 1/256 rounds to 0 and counts
    // as silent.
    return source.Mute() ? 0 : static_cast<int>(std::lround(source.Volume() * _volume * MIX_MAX_VOLUME));
}

}  // namespace engine
