#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`; the object's largest scale factor scales it.
class SphereCollider final : public Script<SphereCollider, Collider> {
  public:
    static constexpr std::string_view typeName = "SphereCollider";
    static void inspect(Inspector<SphereCollider>& t);

    float radius() const { return radius_; }
    void setRadius(float radius);

  private:
    void buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const override;

    float radius_ = 0.5f;
};

}  // namespace engine
