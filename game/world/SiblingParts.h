#pragma once

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/Components.h"

namespace game {

// The parts a level object finds on its own object, which the scene gives it (its collider, its
// body, its renderer). A missing one throws, and the engine reports it with the object and
// component like any hook error, instead of the step reading through nothing.
template <class T>
T& sibling(const engine::Component& c) {
    return *engine::Handle<T>(c.getComponent<T>());
}

// The first material of the object's renderer.
inline engine::Material& firstMaterial(const engine::Component& c) {
    const engine::MaterialRef material = sibling<engine::MeshRenderer>(c).material();
    if (!material)
        throw engine::EngineError(fmt::format("'{}' has no material", c.gameObject().path()));
    return *material;
}

}  // namespace game
