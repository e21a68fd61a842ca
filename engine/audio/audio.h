#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Mixer;

/// A named Ogg Vorbis file. Nothing is read until it is played.
struct AudioClip {
    std::string name;
    std::filesystem::path path;
};

/// The sound device, opened when something first plays. Without one the game runs silent.
/// There is one at a time, and it outlives its sources.
class Audio {
public:
    Audio();
    ~Audio();

    /// The global volume, 0 to 1, by which every source's own is multiplied.
    float Volume() const;
    void SetVolume(float volume);

    /// Unless music can be heard, ends the effects and closes the device, which is fed even when silent.
    /// The next sound opens it again, and the music goes on where it was.
    void RestIfSilent();

private:
    friend class AudioSource;
    std::unique_ptr<Mixer> _mixer;
};

/// Plays one clip, and any number of one-shots over it, at one volume. It falls silent when destroyed.
///
/// A looping source is music: its clip is streamed from the file and rests while it cannot be heard.
/// There is one stream, which goes to the looping source that played last.
class AudioSource {
public:
    explicit AudioSource(Audio& audio);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    const std::optional<AudioClip>& Clip() const { return _clip; }
    /// Stops the clip that was playing.
    void SetClip(std::optional<AudioClip> clip);

    float Volume() const { return _volume; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);

    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    /// Holds from the next `Play`.
    void SetLoop(bool loop) { _loop = loop; }

    /// Starts the clip, if there is one, from its beginning.
    void Play();
    /// Plays `clip` once, over whatever is sounding.
    void PlayOneShot(const AudioClip& clip);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Whether the clip or a one-shot is under way, heard or not. Music counts even without a device.
    bool IsPlaying() const;

private:
    Mixer& _mixer;
    std::optional<AudioClip> _clip;
    float _volume = 1;
    bool _mute = false;
    bool _loop = false;
};

}  // namespace engine
