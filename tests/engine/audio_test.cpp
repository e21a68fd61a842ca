/*
 * Checks the mixer by listening to it: SDL's disk driver writes the mix to a file, and the tests
 * measure how loud a known tone is in it. Tone makes the clips, Heard waits for fresh sound and
 * measures one pitch, and the fixture keeps the files in a temporary folder. A change to a source
 * must come before the Heard call that is to notice it.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "tests/support/captured_log.h"
#include "tests/support/child_process.h"
#include "tests/support/eventually.h"
#include "tests/support/scoped_variable.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRate = 44100;
constexpr int kLow = 400;
constexpr int kHigh = 1000;
// Two tones at full volume peak at 16000 together, within the 16-bit limit of 32767, so
// overlapping them does not clip.
constexpr double kToneAmplitude = 8000;
constexpr double kTolerance = 0.04;

double Phase(int hertz, std::size_t frame) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / kRate;
}

/// Plays into a file, and listens to that.
class Sound : public testing::Test {
protected:
    AudioClip Tone(int hertz, double seconds) const {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::int16_t>(kToneAmplitude * std::sin(Phase(hertz, i)));
        }
        const std::string name = std::to_string(hertz);
        const std::string raw = folder / name;
        support::WriteFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * 2});
        support::RunProgram({"oggenc", "--raw", "--raw-chan=1", "--quality=8", "-o", raw + ".ogg", raw});
        return {name, raw + ".ogg"};
    }

    /// How loud a tone is from now on, where 1 is as recorded.
    double Heard(int hertz) const {
        using Frame = std::array<std::int16_t, 2>;
        constexpr std::size_t kAlreadyMixed = 4096;
        // These 2205 frames, or 0.05 s, hold 20 whole cycles of 400 Hz and 50 of 1000 Hz, so
        // neither tone leaks into the other's measurement.
        constexpr std::size_t kWindow = kRate / 20;
        const auto framesMixed = [this] { return std::filesystem::file_size(mix) / sizeof(Frame); };
        // Skips sound that may have been mixed before the latest change.
        const std::size_t start = framesMixed() + kAlreadyMixed;
        EXPECT_TRUE(support::Eventually([&] { return framesMixed() >= start + kWindow; }));

        const std::string bytes = support::ReadFile(mix);
        std::complex<double> sum;
        for (std::size_t i = 0; i < kWindow; ++i) {
            Frame frame{};
            std::memcpy(frame.data(), &bytes.at((start + i) * sizeof(Frame)), sizeof(Frame));
            // Turning at the tone's own pitch adds that tone up while the other cancels out; the
            // magnitude then ignores where in its cycle the window began.
            sum += std::polar(1.0, Phase(hertz, i)) * static_cast<double>(frame[0]);
        }
        // A sine of amplitude A over N frames sums to A * N / 2. At half volume that is 4000 *
        // 2205 / 2 = 4410000, which comes back as 0.5.
        return 2 * std::abs(sum) / kWindow / kToneAmplitude;
    }

    void PlayMusic(const AudioClip& clip) {
        music.SetClip(clip);
        music.SetLoop(true);
        music.Play();
    }

    // Order matters: the folder and both variables exist before `audio` is built, and the sources
    // go before `audio` on the way out.
    support::CapturedLog log;
    support::TemporaryFolder folder;
    const std::filesystem::path mix = folder / "mix";
    support::ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    support::ScopedVariable output{"SDL_DISKAUDIOFILE", mix};
    Audio audio;
    AudioSource music{audio};
    AudioSource effects{audio};
};

TEST_F(Sound, MusicLoopsAndFollowsFadesMuteAndTheGlobalVolume) {
    // A quarter of a second is 100 whole cycles of 400 Hz, so the loop joins without a jump.
    PlayMusic(Tone(kLow, 0.25));
    for (const float volume : {1.0F, 0.6F, 0.2F, 0.0F, 0.6F}) {
        music.SetVolume(volume);
        EXPECT_NEAR(Heard(kLow), volume, kTolerance);
    }
    music.SetMute(true);
    EXPECT_EQ(Heard(kLow), 0);
    EXPECT_TRUE(music.IsPlaying());
    music.SetMute(false);
    audio.SetVolume(0.5F);
    // The source is still at 0.6 from the loop above, and 0.6 * 0.5 = 0.3.
    EXPECT_NEAR(Heard(kLow), 0.3, kTolerance);
    music.Stop();
    EXPECT_EQ(Heard(kLow), 0);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Sound, ATrackChangedWhileMutedIsNotHeardUntilUnmuted) {
    music.SetMute(true);
    PlayMusic(Tone(kLow, 1));
    PlayMusic(Tone(kHigh, 1));
    EXPECT_EQ(Heard(kHigh), 0);
    // Reads the mix from its beginning, so even a moment of either tone before now would fail.
    EXPECT_EQ(support::ReadFile(mix).find_first_not_of('\0'), std::string::npos);
    music.SetMute(false);
    EXPECT_NEAR(Heard(kHigh), 1, kTolerance);
    EXPECT_NEAR(Heard(kLow), 0, kTolerance);
}

TEST_F(Sound, TheDeviceRestsOnlyInSilenceAndWakesForTheNextSound) {
    const AudioClip effect = Tone(kHigh, 10);
    PlayMusic(Tone(kLow, 1));
    audio.RestIfSilent();
    EXPECT_NEAR(Heard(kLow), 1, kTolerance);

    music.SetMute(true);
    audio.RestIfSilent();
    std::filesystem::remove(mix);  // Only a device that is opened anew makes it again.
    music.SetMute(false);
    EXPECT_NEAR(Heard(kLow), 1, kTolerance);

    music.SetMute(true);
    audio.RestIfSilent();
    effects.PlayOneShot(effect);
    EXPECT_NEAR(Heard(kHigh), 1, kTolerance);
    music.SetMute(false);
    EXPECT_NEAR(Heard(kLow), 1, kTolerance);
}

TEST_F(Sound, OneShotsOverlapAndFollowTheirOwnSource) {
    const AudioClip low = Tone(kLow, 10);
    const AudioClip high = Tone(kHigh, 10);
    effects.PlayOneShot(low);
    effects.PlayOneShot(high);
    EXPECT_NEAR(Heard(kLow), 1, kTolerance);
    EXPECT_NEAR(Heard(kHigh), 1, kTolerance);

    effects.SetMute(true);
    {
        AudioSource click(audio);
        click.SetClip(high);
        click.Play();
        click.Play();
        EXPECT_NEAR(Heard(kLow), 0, kTolerance);
        // Still 1 and not 2, so the second Play must not stack another copy on the first.
        EXPECT_NEAR(Heard(kHigh), 1, kTolerance);
    }
    // The clip had seconds left to run, so the silence comes from `click` being destroyed.
    EXPECT_EQ(Heard(kHigh), 0);
}

TEST_F(Sound, AFloodOfOneShotsEndsAndLeavesTheMusicPlaying) {
    PlayMusic(Tone(kLow, 1));
    const AudioClip blip = Tone(kHigh, 0.3);
    for (int i = 0; i < 100; ++i) {
        effects.PlayOneShot(blip);
    }
    EXPECT_TRUE(support::Eventually([this] { return !effects.IsPlaying(); }));
    EXPECT_NEAR(Heard(kLow), 1, kTolerance);
}

TEST_F(Sound, AnUnreadableClipIsLoggedAndSkipped) {
    support::WriteFile(folder / "noise.ogg", "OggS and then nothing of the kind");
    PlayMusic({"Missing", folder / "missing.ogg"});
    effects.PlayOneShot({"Noise", folder / "noise.ogg"});
    effects.PlayOneShot({"Noise", folder / "noise.ogg"});
    EXPECT_FALSE(music.IsPlaying() || effects.IsPlaying());
    // The noise clip was played twice but is listed once.
    EXPECT_THAT(log.complaints, ElementsAre(HasSubstr("missing.ogg"), HasSubstr("noise.ogg")));
}

TEST_F(Sound, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    // `audio` already exists, so the test relies on the device being opened after this line.
    const support::ScopedVariable nowhere("SDL_DISKAUDIOFILE", folder / "no/such/device");
    const AudioClip tone = Tone(kLow, 0.1);
    PlayMusic(tone);
    music.SetVolume(0.5F);
    effects.PlayOneShot(tone);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_THAT(log.complaints, ElementsAre(HasSubstr("No sound device")));
}

}  // namespace
}  // namespace engine
