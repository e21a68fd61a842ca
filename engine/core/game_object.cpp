/*
 * Hands a component to its object and wakes it at once, except during a scene's build, after which
 * `World::switchScene` wakes it.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    if (!_world.IsBuildingScene()) {
        attached.wake();
    }
    return attached;
}

}  // namespace engine
