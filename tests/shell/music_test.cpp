/*
 * Checks the music and the effects through their audio sources while short stories ask for tracks
 * and cues by directive. Fades take game time, so a wait comes between a request and the reading
 * of clip and volume.
 */
#include "shell/app/persistent_singleton.h"
#include "shell/driver/story_manager.h"
#include "tests/play/playing.h"

namespace play {
namespace {

using namespace stories;

class Sound : public Playing {
protected:
    static const engine::AudioSource& Music() { return shell::PersistentSingleton::Instance()->audioSource; }
};

TEST_F(Sound, MusicFadesAcrossIgnoresARequestMeanwhileAndComesBackAfterARestart) {
    UseChapters({{{1,
                   "Start",
                   {Reply("Fear", "Start", "@music(FearTrack)##music(HopeTrack)@"),
                    Reply("Odd", "Start", "@music(Unheard of)@")}}}});
    NewGame();
    Wait(3);
    Choose("Fear");
    Wait(0.6);
    // Partway through the fade the old clip still plays, at a lowered volume. HopeTrack, asked for
    // in the same line, is dropped.
    EXPECT_EQ(Music().Clip()->name, "MainTrack");
    EXPECT_NEAR(Music().Volume(), 0.3, 0.2);
    Wait(2);
    EXPECT_EQ(Music().Clip()->name, "FearTrack");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.6F);

    Restart();
    Wait(2);
    EXPECT_EQ(Music().Clip()->name, "FearTrack");
    Choose("Odd");
    Wait(3);
    // An unknown name falls back to MainTrack.
    EXPECT_EQ(Music().Clip()->name, "MainTrack");
}

TEST_F(Sound, OnlyARiseOrFallOfAGaugeAndAKnownEffectAreHeard) {
    UseChapters({{{1,
                   "Start",
                   {Reply("Silent", "Start", "@set(Trust=3)##set(Siphon+1)##sfx(Unheard of)@"),
                    Reply("Cue", "Start", "@set(Trust-1)@"), Reply("Effect", "Start", "@sfx(keysfx)@")}}}});
    NewGame();
    engine::AudioSource& effects = *game().world.FindComponent<shell::StoryManager>()->sfxSource;
    for (const std::string_view reply : {"Silent", "Cue", "Effect"}) {
        // Stopped before each reply, so that a sound left over from the last one cannot count.
        effects.Stop();
        Choose(reply);
        EXPECT_EQ(effects.IsPlaying(), reply != "Silent") << reply;
    }
}

}  // namespace
}  // namespace play
