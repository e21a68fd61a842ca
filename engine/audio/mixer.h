#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/audio.h"

namespace engine {

/// Shares out SDL_mixer's one music stream and its effect channels among the sources.
class Mixer {
public:
    /// What a sound is to the source that plays it.
    enum class Role { Clip, OneShot };

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void PlayMusic(const AudioSource& source);
    void PlayEffect(const AudioSource& source, Role role, const AudioClip& clip);
    void Stop(const AudioSource& source, Role role);
    bool IsPlaying(const AudioSource& source) const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Makes whatever is sounding follow its source's volume and mute.
    void UpdateLevels();
    void RestIfSilent();

private:
    static constexpr int kChannels = 16;

    enum class Device { Closed, Open, Missing };
    struct Channel {
        const AudioSource* source = nullptr;
        Role role = Role::OneShot;
    };
    using Music = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;
    using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    void streamMusic(double fromSecond);
    bool isMusicAudible() const;
    bool openDevice();
    void closeDevice();
    Mix_Chunk* decoded(const AudioClip& clip);
    int levelOf(const AudioSource& source) const;

    Device _device = Device::Closed;
    float _volume = 1;
    const AudioSource* _musicSource = nullptr;
    Music _music{nullptr, Mix_FreeMusic};
    double _restedAt = 0;  ///< The second of the music at which the device was last closed.
    std::array<Channel, kChannels> _channels;
    std::map<std::filesystem::path, Effect> _effects;  ///< Null for a file that could not be read.
};

}  // namespace engine
