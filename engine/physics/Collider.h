#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/inspect/TypeInfo.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderRecord;
struct ShapeData;
class World;
}  // namespace physics_detail

// The shape of an object for the physics world: BoxCollider, SphereCollider, CapsuleCollider,
// MeshCollider, HeightFieldCollider or WheelCollider. `center` offsets the shape in the
// object's own frame; the object's scale scales it.
//
// Belonging: a collider belongs to the nearest enabled Rigidbody on its object or above it
// (attachedRigidbody) and moves with that body as part of one compound shape. A collider with no
// Rigidbody above it is static scenery; it follows its transform when game code moves it.
//
// Triggers (isTrigger) are not solid: they report overlaps instead of pushing.
// - onTriggerEnter once when an overlap begins, onTriggerStay once per physics step while it
//   lasts, onTriggerExit when it ends. A pair needs a Rigidbody on at least one side; two
//   triggers count when one of them has one. Colliders of the same body never pair.
// - Solid contacts report onCollisionEnter and onCollisionExit (no stay) when at least one side
//   is a dynamic (non-kinematic) body.
// - Events are delivered after the step that found them, at most one per pair and kind: first
//   every exit, then every enter, then every stay, each in the order of the pairs' creation
//   (the colliders' creation order). Each side hears about the other: the behaviours on the
//   collider's own object and, when different, on its rigid body's object, get the other side's
//   collider (or a Collision describing it).
// - As in the mainstream engine, disabled behaviours on active objects receive these events too
//   (so a component that switched itself off still hears about volumes), but behaviours whose
//   awake has not run yet do not. A handler's exception is logged with the object and
//   component, like any hook's, and the other handlers still run.
// - A side whose collider has left the world since the step (a handler deactivated or disabled
//   it) hears nothing more that step.
// - Deactivating or destroying the object, disabling the collider or removing (or disabling) its
//   rigid body takes its shapes out of the world at once: its overlaps and contacts end WITHOUT
//   exit events, as in the mainstream engine. Coming back begins them again with enter.
// - Detection is discrete, from the poses at the start of each step; a trigger mesh or height
//   field reports overlaps with its surface only.
// Ray casts see solid colliders only.
class Collider : public Behaviour {
  public:
    static constexpr std::string_view typeName = "Collider";
    static void inspect(Inspector<Collider>& t);

    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);

    // The nearest enabled Rigidbody on this object or one of its parents, or null.
    Rigidbody* attachedRigidbody() const;

    // Order in which colliders were created; events follow it.
    std::uint64_t creationOrder() const { return order_; }

  protected:
    Collider();
    // Called by the concrete colliders when their geometry changes: the shape is rebuilt
    // before the next step or query.
    void shapeChanged();

  private:
    friend class physics_detail::World;
    // Builds the Bullet shape for an object of the given world scale. Throws EngineError when
    // the geometry is unusable (the collider then stays out of the world, with an error logged).
    virtual void buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const = 0;
    void onEnable() override;
    void onDisable() override;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    std::uint64_t order_;
    physics_detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
