#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A fixed triangle mesh (scenery, buildings): vertices in the object's own frame and three
// indices per triangle, as given by the content. It is static geometry: on a Rigidbody it moves
// with the body but adds no mass. A mesh with no triangles is not in the world; indices out of
// range or a count that is not a multiple of three are an error, logged when the collider
// enters the world.
class MeshCollider final : public Script<MeshCollider, Collider> {
  public:
    static constexpr std::string_view typeName = "MeshCollider";
    static void inspect(Inspector<MeshCollider>& t);

    void setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  private:
    void buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const override;

    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
