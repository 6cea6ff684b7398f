#include "engine/physics/detail/Records.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

ShapeData::ShapeData() = default;
ShapeData::~ShapeData() {
    reset();
}
ShapeData::ShapeData(ShapeData&&) noexcept = default;
ShapeData& ShapeData::operator=(ShapeData&&) noexcept = default;

void ShapeData::reset() {
    // The shape reads the mesh and the arrays: it goes first.
    shape.reset();
    mesh.reset();
    floats.clear();
    indices.clear();
    offset = glm::vec3(0.0f);
    volume = 0.0f;
    concave = false;
    wheel = false;
}

ColliderRecord::ColliderRecord(Collider& c) : collider(&c), order(c.creationOrder()) {}
// The object has been taken out of the Bullet world before a record goes.
ColliderRecord::~ColliderRecord() = default;

BodyRecord::BodyRecord(Rigidbody& rb) : rigidbody(&rb), world(nullptr), order(rb.creationOrder()) {}
BodyRecord::~BodyRecord() = default;

}  // namespace engine::physics_detail
