#pragma once

#include "engine/core/game_object.h"

namespace engine {

/// A component of which only the first is kept: a later one destroys its own object.
template <class Self>
class SingleInstance : public Component {
public:
    /// The live one; null while there is none.
    static Self* Instance() { return static_cast<Self*>(instance); }

protected:
    enum class Lifetime { Scene, Run };

    explicit SingleInstance(Lifetime lifetime) : _lifetime(lifetime) {}

    void Awake() override {
        if (instance) {
            gameObject().Destroy();
            return;
        }
        instance = this;
        if (_lifetime == Lifetime::Run) {
            gameObject().KeepAcrossScenes();
        }
    }

    void OnDestroy() override {
        if (instance == this) {
            instance = nullptr;
        }
    }

private:
    static inline SingleInstance* instance = nullptr;

    Lifetime _lifetime;
};

}  // namespace engine
