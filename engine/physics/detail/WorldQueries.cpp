// Ray casts against the solid colliders of the world.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ObjectLookup.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {

namespace {

// The range test comes first because shifting a 32-bit value by a negative count or by more than
// 31 is undefined. With mask 5, layer 2 passes (5 >> 2 is 1) and layer 1 does not (5 >> 1 is 2,
// whose low bit is 0).
bool onLayer(const ColliderRecord& c, int layerMask) {
    const int layer = c.collider->gameObject().layer();
    if (layer < 0 || layer > 31) return false;
    return ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

// The null test has to lead, since a lookup may find no collider. Triggers are refused here, so no
// ray reports them.
bool seen(const ColliderRecord* c, int layerMask) {
    return c && c->registered && !c->trigger && onLayer(*c, layerMask);
}

// Keeps the nearest hit, or every hit, on the colliders the mask lets through. A body's
// compound is let through the broadphase and its children are sorted out hit by hit.
class RayHits : public btCollisionWorld::RayResultCallback {
  public:
    struct Hit {
        ColliderRecord* collider = nullptr;
        float fraction = 1.0f;
        btVector3 normal{0.0f, 0.0f, 0.0f};
    };

    // With a null list only the nearest hit is kept; otherwise hits are appended to the caller's
    // list, which must outlive this object.
    RayHits(int layerMask, std::vector<Hit>* all) : layerMask_(layerMask), all_(all) {}

    const Hit& nearest() const { return nearest_; }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObjectTag) return true;
        // An object that is not a body's compound can be refused before its shape is tested; -1
        // means no child is named.
        return seen(colliderOf(*object, -1), layerMask_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // For a compound Bullet puts the child's index in the triangle index. A lone convex shape
        // comes without shape info, hence the -1.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* collider = colliderOf(*result.m_collisionObject, child);
        // A ray that starts inside a shape does not hit it.
        if (!seen(collider, layerMask_) || !(result.m_hitFraction > 0.0f))
            return m_closestHitFraction;
        // A normal is a direction, so only the rotation of the object's transform is applied to
        // it.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        if (all_) {
            all_->push_back(Hit{collider, result.m_hitFraction, normal});
            // The closest fraction stays at 1 in this mode, so Bullet goes on to report the
            // colliders behind this one.
            return m_closestHitFraction;
        }
        // Lowering the closest fraction lets Bullet pass over whatever lies farther. The
        // comparison is strict, so of two equal hits the first reported stays.
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            nearest_ = Hit{collider, result.m_hitFraction, normal};
        }
        return m_closestHitFraction;
    }

  private:
    int layerMask_;
    std::vector<Hit>* all_;
    Hit nearest_;
};

// How far a ray from `origin` must reach to leave everything in the world behind.
float reachFrom(const btBroadphaseInterface& broadphase, const glm::vec3& origin) {
    btVector3 low;
    btVector3 high;
    broadphase.getBroadphaseAabb(low, high);
    // The distance to the centre of the bounds plus their half diagonal covers even the farthest
    // corner. For bounds from -10 to 10 on each axis and an origin 30 from the centre along one
    // axis, that is 30 + 17.3 + 1 = 48.3, while the farthest corner is 42.4 away.
    const glm::vec3 centre = toGlm((low + high) * 0.5f);
    const glm::vec3 half = toGlm((high - low) * 0.5f);
    return glm::length(origin - centre) + glm::length(half) + 1.0f;
}

// Once makeRay has succeeded the direction has unit length, so the length is a distance in world
// units.
struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
    float length;
};

// Returns false and leaves the ray unset for a zero or non-finite direction, or a distance that is
// not positive. The negated comparisons also turn away NaN. An infinite distance is accepted, as
// the reach bounds it.
bool makeRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
             const btBroadphaseInterface& broadphase, Ray& ray) {
    const float size = glm::length(direction);
    if (!(size > 0.0f) || !std::isfinite(size) || !(maxDistance > 0.0f)) return false;
    ray.origin = origin;
    ray.direction = direction / size;
    // Never longer than the world is wide: Bullet reports hits as a fraction of the ray.
    ray.length = std::min(maxDistance, reachFrom(broadphase, origin));
    return true;
}

RaycastHit toHit(const Ray& ray, const ColliderRecord& collider, float fraction,
                 const btVector3& normal) {
    RaycastHit hit;
    // A fraction of 0.25 on a ray 48 long gives a distance of 12.
    hit.distance = fraction * ray.length;
    hit.point = ray.origin + ray.direction * hit.distance;
    const glm::vec3 n = toGlm(normal);
    // A zero normal is passed on as it is, because normalizing it would divide by zero.
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
    hit.collider = collider.collider;
    hit.rigidbody = collider.body ? collider.body->rigidbody : nullptr;
    return hit;
}

}  // namespace

// The caller's hit is written only when the result is true. The preparation comes first because
// both the ray's length and the test itself read the Bullet world.
bool World::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                    float maxDistance, int layerMask) {
    prepareForQuery();
    Ray ray;
    if (!makeRay(origin, direction, maxDistance, bullet_->broadphase(), ray)) return false;
    RayHits hits(layerMask, nullptr);
    bullet_->dynamics().rayTest(toBullet(ray.origin),
                                toBullet(ray.origin + ray.direction * ray.length), hits);
    if (!hits.nearest().collider) return false;
    hit = toHit(ray, *hits.nearest().collider, hits.nearest().fraction, hits.nearest().normal);
    return true;
}

std::vector<RaycastHit> World::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                          float maxDistance, int layerMask) {
    prepareForQuery();
    std::vector<RaycastHit> out;
    Ray ray;
    if (!makeRay(origin, direction, maxDistance, bullet_->broadphase(), ray)) return out;
    std::vector<RayHits::Hit> all;
    RayHits hits(layerMask, &all);
    bullet_->dynamics().rayTest(toBullet(ray.origin),
                                toBullet(ray.origin + ray.direction * ray.length), hits);
    // The first hit on each collider (a mesh reports every triangle it crosses), nearest first.
    auto byColliderThenDistance = [](const RayHits::Hit& a, const RayHits::Hit& b) {
        if (a.collider->order != b.collider->order) return a.collider->order < b.collider->order;
        return a.fraction < b.fraction;
    };
    // Unique drops only neighbours, so the hits are first grouped by collider with the nearest
    // leading each group. Hits A 0.5, B 0.3, A 0.2 become A 0.2, A 0.5, B 0.3, and then A 0.2, B
    // 0.3. This needs a different order value for each collider.
    std::sort(all.begin(), all.end(), byColliderThenDistance);
    all.erase(std::unique(all.begin(), all.end(),
                          [](const RayHits::Hit& a, const RayHits::Hit& b) {
                              return a.collider == b.collider;
                          }),
              all.end());
    // Equal distances fall back on the colliders' order, since std::sort does not keep ties in
    // place and the result would otherwise be unspecified.
    std::sort(all.begin(), all.end(), [](const RayHits::Hit& a, const RayHits::Hit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->order < b.collider->order;
    });
    out.reserve(all.size());
    for (const RayHits::Hit& h : all) out.push_back(toHit(ray, *h.collider, h.fraction, h.normal));
    return out;
}

}  // namespace engine::physics_detail
