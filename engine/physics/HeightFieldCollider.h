#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Static ground for terrain: a grid of `columns` × `rows` heights, `cellSize` apart. The height
// of grid point (column c, row r) is heights[r × columns + c] and it lies at
// (c × cellSize, height, r × cellSize) in the object's own frame (plus `center`), so the grid
// starts at the object's origin and spreads along +x and +z. Each cell is two triangles.
// Fewer than 2 × 2 points, a height count that does not match, or a cell size that is not
// positive is an error, logged when the collider enters the world; an empty grid is simply not
// in the world. On a Rigidbody it moves with the body but adds no mass.
class HeightFieldCollider final : public Script<HeightFieldCollider, Collider> {
  public:
    static constexpr std::string_view typeName = "HeightFieldCollider";
    static void inspect(Inspector<HeightFieldCollider>& t);

    void setHeights(int columns, int rows, float cellSize, std::vector<float> heights);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    float cellSize() const { return cellSize_; }
    const std::vector<float>& heights() const { return heights_; }

  private:
    void buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const override;

    int columns_ = 0;
    int rows_ = 0;
    float cellSize_ = 1.0f;
    std::vector<float> heights_;
};

}  // namespace engine
