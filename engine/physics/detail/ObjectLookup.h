#pragma once

class btCollisionObject;

namespace engine::physics_detail {

struct BodyRecord;
struct ColliderRecord;

// What a Bullet object stands for: a body (its compound of colliders) or one collider's own
// object, and whether that is static scenery.
struct ObjectOwner {
    BodyRecord* body = nullptr;
    ColliderRecord* collider = nullptr;
    bool isStatic = false;
};
ObjectOwner ownerOf(const btCollisionObject& object);

// The collider a contact point or ray hit on `object` belongs to: the object's own collider,
// or, for a body, the compound child at childIndex. Null when there is none.
ColliderRecord* colliderOf(const btCollisionObject& object, int childIndex);

}  // namespace engine::physics_detail
