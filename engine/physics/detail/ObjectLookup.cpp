/*
 * Turns a Bullet object back into the engine records behind it, using the user index as the tag
 * that says which record type the user pointer holds.
 */
#include "engine/physics/detail/ObjectLookup.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/Records.h"

namespace engine::physics_detail {

ObjectOwner ownerOf(const btCollisionObject& object) {
    void* owner = object.getUserPointer();
    if (object.getUserIndex() == kBodyObjectTag)
        return {static_cast<BodyRecord*>(owner), nullptr, false};
    // Whatever is not tagged as a body is read as a collider, so the object must carry one of the
    // two tags.
    auto* collider = static_cast<ColliderRecord*>(owner);
    return {collider->body, collider, collider->placement == Placement::Static};
}

ColliderRecord* colliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kColliderObjectTag)
        return static_cast<ColliderRecord*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObjectTag) return nullptr;
    const btCollisionShape* shape = object.getCollisionShape();
    if (!shape || !shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    // World::rebuildBody sets this pointer on each child shape it adds.
    return static_cast<ColliderRecord*>(compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace engine::physics_detail
