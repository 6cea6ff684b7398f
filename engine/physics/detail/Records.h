#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/detail/Pose.h"
#include "engine/physics/detail/ShapeData.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

class World;
struct BodyRecord;

// Tag in each Bullet object's user index, telling what its user pointer is.
enum ObjectTag : int { kColliderObjectTag = 1, kBodyObjectTag = 2 };

// Where a collider's shape is in the Bullet world.
enum class Placement : std::uint8_t {
    None,       // not placed yet: new, changed, or without usable geometry
    Static,     // its own static object, moved when its transform moves
    Satellite,  // its own kinematic object carried with its body (triggers, meshes, height fields)
    Child,      // a child of its body's compound shape
    Wheel,      // a wheel of its body: no Bullet object, a ray cast for the body each step
};

// The world's view of one enabled collider. Records live from the collider's onEnable to its
// onDisable; then they are retired and freed at the start of the next step, so that events of
// the step being delivered can still read them.
struct ColliderRecord {
    explicit ColliderRecord(Collider& c);
    ~ColliderRecord();
    ColliderRecord(const ColliderRecord&) = delete;
    ColliderRecord& operator=(const ColliderRecord&) = delete;

    Collider* collider;
    World* world = nullptr;
    std::uint64_t order;
    bool registered = true;      // false once retired
    bool attachDirty = true;     // which body it belongs to must be looked up again
    bool shapeDirty = true;      // the shape must be rebuilt
    bool trigger = false;        // as placed
    BodyRecord* body = nullptr;  // the body it belongs to; null for static scenery
    Placement placement = Placement::None;
    ShapeData shape;
    std::unique_ptr<btCollisionObject> object;  // Static and Satellite placements
    int childIndex = -1;                        // Child placement
    // Last pose placed: in the body's frame for a Child or a Wheel, in the world otherwise.
    Pose pose;
    std::uint64_t chainKey = 0;
};

// The world's view of one enabled rigid body.
struct BodyRecord {
    explicit BodyRecord(Rigidbody& rb);
    ~BodyRecord();
    BodyRecord(const BodyRecord&) = delete;
    BodyRecord& operator=(const BodyRecord&) = delete;

    Rigidbody* rigidbody;
    World* world;
    std::uint64_t order;
    bool registered = true;
    bool dirty = true;  // compound and mass must be rebuilt (the body is out of the Bullet world)
    bool inWorld = false;  // added to the Bullet world
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    // The centre-of-mass frame (principal axes) in the object's frame: Bullet moves that frame.
    glm::vec3 comPosition{0.0f};
    glm::quat comRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 unitInertia{1.0f / 6.0f};  // principal inertia per unit of mass
    // World pose of the object as last placed or written back; a different one is a teleport.
    Pose pose;
    // For drawing between steps: the pose before the last step, and the in-between pose last
    // shown on the transform (while `showing`).
    Pose previousPose;
    Pose shownPose;
    bool showing = false;
    glm::vec3 velocityBeforeStep{0.0f};
    std::vector<ColliderRecord*> wheels;  // its Wheel placements, by creation order
    // The centre-of-mass frame at the start of the step (Bullet's transform, as a 4 × 4 matrix).
    float startOfStep[16] = {};
};

}  // namespace engine::physics_detail
