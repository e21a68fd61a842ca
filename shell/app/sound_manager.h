#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/single_instance.h"
#include "engine/ui/widgets.h"

namespace shell {

class MultiDialogButton;

/// The two switches that mute the music and the effects, and remember that.
class SoundManager : public engine::SingleInstance<SoundManager> {
public:
    enum Icon { kEffectsOn, kEffectsOff, kMusicOn, kMusicOff, kIconCount };

    SoundManager() : SingleInstance(Lifetime::Scene) {}

    // What the scene provides.
    std::vector<engine::AudioSource*> soundEffects;
    std::array<std::string, kIconCount> icons;
    engine::ui::Image musicButton;
    engine::ui::Image effectsButton;

    /// The newest carousel, whose sound follows the effects switch.
    MultiDialogButton* currentMultiDialog = nullptr;

    void Music();
    void Effects();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::vector<engine::AudioSource*> musics;
    bool musicOn = true;
    bool effectsOn = true;
};

}  // namespace shell
