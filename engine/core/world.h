#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {

/// How to fill the world with one scene's objects.
struct Scene {
    std::string name;
    std::function<void(World&)> build;
    /// Does some of the scene's loading without blocking and says whether it is finished. Optional.
    std::function<bool()> preload{};
};

/// A scene on its way in. It replaces the current one once it is loaded and allowed to.
struct SceneLoad {
    bool allowSceneActivation = true;
};

/// Owns the scene objects and gives their components their turns, frame by frame.
class World {
public:
    static constexpr float kLongestFrame = 1.0F / 3;
    static constexpr double kFixedStep = 0.02;

    explicit World(const Clock& clock);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Plays one frame.
    void Frame();

    /// Runs the answer to a tap or a key press, which comes between frames.
    void HandleInput(const std::function<void()>& answer);

    /// Ends every object, the kept ones too, and forgets the scenes.
    void Clear();

    const Clock& clock() const { return _clock; }
    const FrameTime& frame() const { return _frame; }

    GameObject& CreateObject(std::string name);

    /// The first component of type `T` on any living object, if there is one.
    template <class T>
    T* FindComponent() const {
        for (const auto& object : _objects) {
            if (T* found = object->IsDestroyed() ? nullptr : object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// Scenes get their build index, from 0, in the order in which they are added.
    void AddScene(Scene scene);

    /// Switches to a scene at the end of the frame.
    void LoadScene(std::string_view name);

    /// Loads a scene while the current one goes on playing.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);

    const std::string& activeScene() const { return _activeScene; }
    bool IsBuildingScene() const { return _buildingScene; }

    /// The named scene has been built and its components are awake; none of them has started yet.
    Event<const std::string&> sceneLoaded;

    /// A frame or an input is over, and all that it changed belongs together: the time to save.
    Event<> settled;

private:
    struct PendingScene {
        Scene scene;
        std::shared_ptr<SceneLoad> load;
    };

    template <class Visit>
    void forEachComponent(Visit visit);
    void callEach(void (Component::*callback)());
    void advanceTime();
    void runFixedSteps();
    void removeDestroyed();
    void switchScene();

    const Clock& _clock;
    FrameTime _frame;
    double _lastClockReading;
    double _unsteppedTime = 0;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Scene> _scenes;
    std::unique_ptr<PendingScene> _pending;
    std::string _activeScene;
    bool _buildingScene = false;
    bool _busy = false;  ///< A frame or an input is under way.
};

}  // namespace engine
