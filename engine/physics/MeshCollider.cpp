/*
 * Keeps the content's mesh and bakes it into a Bullet triangle mesh when the world asks for a
 * shape. setMesh stores the arrays unchecked; buildShape checks the indices and throws before it
 * writes any output.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>
#include <fmt/format.h>

#include <glm/common.hpp>

#include "engine/core/Errors.h"
#include "engine/physics/detail/ShapeData.h"

namespace engine {

void MeshCollider::inspect(Inspector<MeshCollider>& t) {
    t.inherit<Collider>()
        .property("vertexCount", &MeshCollider::vertexCount)
        .property("triangleCount", &MeshCollider::triangleCount);
}

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
}

void MeshCollider::buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const {
    if (indices_.empty()) return;
    if (indices_.size() % 3 != 0)
        throw EngineError(fmt::format("the mesh has {} indices, which is not three per triangle",
                                      indices_.size()));
    for (std::uint32_t index : indices_)
        if (index >= vertices_.size())
            throw EngineError(fmt::format("the mesh's index {} is out of range ({} vertices)",
                                          index, vertices_.size()));
    // The shape reads copies baked with the object's scale, so the content may change its own.
    out.floats.reserve(vertices_.size() * 3);
    for (const glm::vec3& v : vertices_) {
        // The scale keeps its sign, so a negative one mirrors the mesh: (1, 2, 3) under scale (-2,
        // 1, 1) becomes (-2, 2, 3).
        const glm::vec3 scaled = v * scale;
        out.floats.insert(out.floats.end(), {scaled.x, scaled.y, scaled.z});
    }
    out.indices.assign(indices_.begin(), indices_.end());
    // Bullet keeps pointers into out.floats and out.indices, not copies, so neither may be resized
    // from here on. Strides are in bytes.
    auto mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(out.indices.size() / 3), out.indices.data(), 3 * sizeof(int),
        static_cast<int>(vertices_.size()), out.floats.data(), 3 * sizeof(float));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The shape refers to this array without owning it; out has to keep it alive as long as the
    // shape.
    out.mesh = std::move(mesh);
    out.offset = center();
    out.concave = true;
}

}  // namespace engine
