#pragma once

#include "engine/audio/audio.h"
#include "engine/core/single_instance.h"

namespace shell {

/// Carries the music from scene to scene.
class PersistentSingleton : public engine::SingleInstance<PersistentSingleton> {
public:
    explicit PersistentSingleton(engine::Audio& audio) : SingleInstance(Lifetime::Run), audioSource(audio) {
        audioSource.SetLoop(true);
    }

    engine::AudioSource audioSource;
};

}  // namespace shell
