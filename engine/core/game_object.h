#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// A named thing in a scene that owns components. `World::CreateObject` makes one.
class GameObject {
public:
    GameObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return _world; }
    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Component& Attach(std::unique_ptr<Component> component);

    /// The first component of type `T`, if there is one.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The object gets no more calls, and is gone at the end of the frame.
    void Destroy() { _destroyed = true; }
    bool IsDestroyed() const { return _destroyed; }

    /// Lets the object outlive its scene.
    void KeepAcrossScenes() { _kept = true; }

private:
    friend World;

    World& _world;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    bool _destroyed = false;
    bool _kept = false;
};

}  // namespace engine
