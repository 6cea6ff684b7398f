#include "engine/physics/detail/ConvexShapes.h"

// Deriving from Bullet's shapes compiles their inline members here, where GCC's optimiser
// warns about Bullet's own code (btBoxShape::getPlane); those warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <btBulletCollisionCommon.h>
#pragma GCC diagnostic pop

namespace engine::physics_detail {

namespace {

// Bullet's contact-breaking distance: points stay in a manifold up to this separation.
constexpr float kBoundsPadding = 0.02f;

template <class Shape>
class Padded final : public Shape {
  public:
    using Shape::Shape;

    void getAabb(const btTransform& transform, btVector3& aabbMin,
                 btVector3& aabbMax) const override {
        Shape::getAabb(transform, aabbMin, aabbMax);
        const btVector3 padding(kBoundsPadding, kBoundsPadding, kBoundsPadding);
        aabbMin -= padding;
        aabbMax += padding;
    }
};

}  // namespace

std::unique_ptr<btCollisionShape> makeBox(float halfX, float halfY, float halfZ) {
    return std::make_unique<Padded<btBoxShape>>(btVector3(halfX, halfY, halfZ));
}

std::unique_ptr<btCollisionShape> makeSphere(float radius) {
    return std::make_unique<Padded<btSphereShape>>(radius);
}

std::unique_ptr<btCollisionShape> makeCapsule(int axis, float radius, float cylinder) {
    if (axis == 0) return std::make_unique<Padded<btCapsuleShapeX>>(radius, cylinder);
    if (axis == 2) return std::make_unique<Padded<btCapsuleShapeZ>>(radius, cylinder);
    return std::make_unique<Padded<btCapsuleShape>>(radius, cylinder);
}

}  // namespace engine::physics_detail
