#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (edge lengths in the object's own frame), centred on `center`.
class BoxCollider final : public Script<BoxCollider, Collider> {
  public:
    static constexpr std::string_view typeName = "BoxCollider";
    static void inspect(Inspector<BoxCollider>& t);

    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& size);

  private:
    void buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const override;

    glm::vec3 size_{1.0f};
};

}  // namespace engine
