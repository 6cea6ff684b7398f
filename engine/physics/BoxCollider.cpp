#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <glm/common.hpp>

#include "engine/physics/detail/ConvexShapes.h"
#include "engine/physics/detail/ShapeData.h"

namespace engine {

void BoxCollider::inspect(Inspector<BoxCollider>& t) {
    t.inherit<Collider>().property("size", &BoxCollider::size, &BoxCollider::setSize);
}

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const {
    // A box flattened to nothing still needs some thickness to be found by the narrowphase.
    const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(0.0005f));
    out.shape = physics_detail::makeBox(half.x, half.y, half.z);
    out.offset = center();
    out.volume = 8.0f * half.x * half.y * half.z;
}

}  // namespace engine
