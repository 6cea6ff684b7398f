#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along the object's x (direction 0), y (1) or z (2) axis: `height` is its whole
// length, caps included (a height below twice the radius gives a ball), `radius` that of its
// caps and waist.
class CapsuleCollider final : public Script<CapsuleCollider, Collider> {
  public:
    static constexpr std::string_view typeName = "CapsuleCollider";
    static void inspect(Inspector<CapsuleCollider>& t);

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    // Values outside 0..2 are an error.
    void setDirection(int axis);

  private:
    void buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const override;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
