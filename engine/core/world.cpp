/*
 * Plays the game frame by frame: time moves on, components start and get their updates and
 * routines, then destroyed objects go and a pending scene may come in. Within a frame, destroying
 * an object or loading a scene only leaves a mark that these last steps act on, so a callback does
 * not lose its object while it runs. `HandleInput` shares the busy mark with `Frame`, so an input
 * answered inside a frame leaves `settled` to that frame.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

World::World(const Clock& clock) : _clock(clock), _lastClockReading(clock.SteadySeconds()) {}

World::~World() {
    Clear();
}

void World::Clear() {
    _pending.reset();
    _scenes.clear();
    for (const auto& object : _objects) {
        object->Destroy();
    }
    removeDestroyed();
}

/// Visits by index, since a component may add objects and components on its turn.
template <class Visit>
void World::forEachComponent(Visit visit) {
    for (std::size_t i = 0; i < _objects.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const GameObject& object = *_objects[i];
        // The object reference survives growth of `_objects`, which moves only pointers.
        // Destruction is checked before each component, so one that destroys its object silences
        // those after it.
        for (std::size_t j = 0; j < object._components.size() && !object.IsDestroyed(); ++j) {
            visit(*object._components[j]);
        }
    }
}

void World::Frame() {
    _busy = true;
    advanceTime();
    forEachComponent([](Component& component) { component.startOnce(); });
    runFixedSteps();
    callEach(&Component::Update);
    forEachComponent([](Component& component) { component.advanceRoutines(FramePhase::AfterUpdate); });
    callEach(&Component::LateUpdate);
    forEachComponent([](Component& component) { component.advanceRoutines(FramePhase::EndOfFrame); });
    removeDestroyed();
    switchScene();
    _busy = false;
    settled.Raise();
}

void World::HandleInput(const std::function<void()>& answer) {
    const bool nested = std::exchange(_busy, true);
    Guarded(answer);
    _busy = nested;
    if (!nested) {
        settled.Raise();
    }
}

GameObject& World::CreateObject(std::string name) {
    return *_objects.emplace_back(std::make_unique<GameObject>(*this, std::move(name)));
}

void World::AddScene(Scene scene) {
    _scenes.push_back(std::move(scene));
}

void World::LoadScene(std::string_view name) {
    LoadSceneAsync(name);
    // Clears the pending copy only; with no preload to wait for, `switchScene` takes the scene as
    // loaded at its first look.
    _pending->scene.preload = nullptr;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
    const auto scene =
        std::find_if(_scenes.begin(), _scenes.end(), [name](const Scene& each) { return each.name == name; });
    if (scene == _scenes.end()) {
        throw std::invalid_argument("There is no scene named '" + std::string(name) + "'.");
    }
    return LoadSceneAsync(static_cast<int>(scene - _scenes.begin()));
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(int buildIndex) {
    // A newer request replaces one still pending, whose `SceneLoad` then has no effect. A bad
    // index throws from `at` and leaves the pending one in place.
    _pending =
        std::make_unique<PendingScene>(PendingScene{_scenes.at(buildIndex), std::make_shared<SceneLoad>()});
    return _pending->load;
}

void World::callEach(void (Component::*callback)()) {
    forEachComponent([callback](Component& component) {
        if (component._enabled && component._started) {
            Guarded([&] { (component.*callback)(); });
        }
    });
}

void World::advanceTime() {
    const double reading = _clock.SteadySeconds();
    // After a gap of 5 seconds play moves on by a third of a second; the rest is dropped, since
    // the last reading is updated in full.
    const double elapsed =
        std::min<double>(reading - std::exchange(_lastClockReading, reading), kLongestFrame);
    _frame = {
        .number = _frame.number + 1, .time = _frame.time + elapsed, .deltaTime = static_cast<float>(elapsed)};
}

void World::runFixedSteps() {
    // What is left below one step carries over: a frame of 0.05 s runs two steps and leaves about
    // 0.01 s. The cap on frame time keeps this to 17 steps a frame.
    _unsteppedTime += _frame.deltaTime;
    while (_unsteppedTime >= kFixedStep) {
        _unsteppedTime -= kFixedStep;
        callEach(&Component::FixedUpdate);
    }
}

void World::removeDestroyed() {
    const auto lives = [](const auto& object) { return !object->IsDestroyed(); };
    if (std::all_of(_objects.begin(), _objects.end(), lives)) {
        return;
    }
    // Unlike `remove_if`, this keeps the dead objects intact behind the living, and both in
    // creation order, on which the newest-first removal below relies.
    const auto firstDead = std::stable_partition(_objects.begin(), _objects.end(), lives);
    // The dead leave `_objects` before any `end()` runs, so objects created meanwhile do not
    // disturb these loops.
    std::vector dead(std::make_move_iterator(firstDead), std::make_move_iterator(_objects.end()));
    _objects.erase(firstDead, _objects.end());

    // Every component hears of its end while all the others still exist. Then they go newest first,
    // each before whatever it was built from.
    for (const auto& object : dead) {
        for (const auto& component : object->_components) {
            component->end();
        }
    }
    for (; !dead.empty(); dead.pop_back()) {
        // Popped one by one, because a vector does not promise the order in which it destroys its
        // elements.
        for (auto& components = dead.back()->_components; !components.empty();) {
            components.pop_back();
        }
    }
}

void World::switchScene() {
    if (!_pending) {
        return;
    }
    // The preload is called each frame until the switch, even after it has returned true while
    // activation is held back, so it must bear repeated calls.
    const bool loaded = !_pending->scene.preload || _pending->scene.preload();
    if (!loaded || !_pending->load->allowSceneActivation) {
        return;
    }
    // Emptied before any callback below runs, so that a scene requested by one of them stays
    // pending for a later frame.
    const Scene scene = std::move(std::exchange(_pending, nullptr)->scene);

    for (const auto& object : _objects) {
        object->_destroyed = !object->_kept;
    }
    removeDestroyed();

    _activeScene = scene.name;
    _buildingScene = true;
    // A standard exception from the build is logged, and the flag still drops; the objects made so
    // far stay and are woken.
    Guarded([&] { scene.build(*this); });
    _buildingScene = false;
    forEachComponent([](Component& component) {
        // Passes over components of kept objects that are awake already, and those that `Attach`
        // woke during this very loop, now that the flag is down.
        if (!component._awake) {
            component.wake();
        }
    });
    Guarded([this] { sceneLoaded.Raise(_activeScene); });
}

}  // namespace engine
