#include "engine/physics/HeightFieldCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Errors.h"
#include "engine/physics/detail/ShapeData.h"

namespace engine {

namespace {

// Bullet's height field, walking fewer cells when asked for the triangles near a box: only the
// cells under the box (Bullet pads the range by a cell on every side) and only those whose
// heights reach into it (Bullet does not look at heights at all). A body's parts above the
// ground then cost nothing. The triangles handed out are Bullet's own: its vertices, and its
// split of each cell along the same diagonal as its ray casts use.
class GroundShape final : public btHeightfieldTerrainShape {
  public:
    GroundShape(int columns, int rows, const float* heights, float low, float high)
        : btHeightfieldTerrainShape(columns, rows, heights, low, high, 1, false),
          heights_(heights),
          columns_(columns),
          rows_(rows) {}

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override {
        const btVector3& scale = getLocalScaling();
        // The box in grid units: columns along x, rows along z, raw heights along y.
        const btVector3 shift(m_width * 0.5f, m_localOrigin.y(), m_length * 0.5f);
        const btVector3 low = aabbMin / scale + shift;
        const btVector3 high = aabbMax / scale + shift;
        const int firstColumn = std::max(0, static_cast<int>(std::floor(low.x())));
        const int endColumn = std::min(columns_ - 1, static_cast<int>(std::floor(high.x())) + 1);
        const int firstRow = std::max(0, static_cast<int>(std::floor(low.z())));
        const int endRow = std::min(rows_ - 1, static_cast<int>(std::floor(high.z())) + 1);
        btVector3 corners[3];
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = firstColumn; column < endColumn; ++column) {
                const float a = height(column, row);
                const float b = height(column + 1, row);
                const float c = height(column, row + 1);
                const float d = height(column + 1, row + 1);
                if (std::max({a, b, c, d}) < low.y() || std::min({a, b, c, d}) > high.y()) continue;
                getVertex(column, row, corners[0]);
                getVertex(column, row + 1, corners[1]);
                getVertex(column + 1, row, corners[2]);
                callback->processTriangle(corners, 2 * column, row);
                getVertex(column + 1, row, corners[0]);
                getVertex(column + 1, row + 1, corners[2]);
                callback->processTriangle(corners, 2 * column + 1, row);
            }
        }
    }

  private:
    float height(int column, int row) const {
        return heights_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                        static_cast<std::size_t>(column)];
    }

    const float* heights_;
    int columns_;
    int rows_;
};

}  // namespace

void HeightFieldCollider::inspect(Inspector<HeightFieldCollider>& t) {
    t.inherit<Collider>()
        .property("columns", &HeightFieldCollider::columns)
        .property("rows", &HeightFieldCollider::rows)
        .property("cellSize", &HeightFieldCollider::cellSize);
}

void HeightFieldCollider::setHeights(int columns, int rows, float cellSize,
                                     std::vector<float> heights) {
    columns_ = columns;
    rows_ = rows;
    cellSize_ = cellSize;
    heights_ = std::move(heights);
    shapeChanged();
}

void HeightFieldCollider::buildShape(physics_detail::ShapeData& out, const glm::vec3& scale) const {
    if (columns_ == 0 && rows_ == 0 && heights_.empty()) return;
    if (columns_ < 2 || rows_ < 2)
        throw EngineError(fmt::format("a height field needs at least 2 x 2 points, not {} x {}",
                                      columns_, rows_));
    if (heights_.size() != static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
        throw EngineError(fmt::format("{} x {} points need {} heights, not {}", columns_, rows_,
                                      columns_ * rows_, heights_.size()));
    if (!(cellSize_ > 0.0f) || !std::isfinite(cellSize_))
        throw EngineError(fmt::format("the cell size must be positive, not {}", cellSize_));
    if (!std::all_of(heights_.begin(), heights_.end(), [](float h) { return std::isfinite(h); }))
        throw EngineError("the heights must be finite numbers");

    out.floats = heights_;
    const auto [lowest, highest] = std::minmax_element(out.floats.begin(), out.floats.end());
    const float low = *lowest;
    const float high = *highest;
    auto field = std::make_unique<GroundShape>(columns_, rows_, out.floats.data(), low, high);
    const glm::vec3 s = glm::abs(scale);
    field->setLocalScaling(btVector3(cellSize_ * s.x, s.y, cellSize_ * s.z));
    out.shape = std::move(field);
    // Bullet centres the field on its bounds; the grid is to start at the object's origin.
    out.offset =
        center() + glm::vec3(static_cast<float>(columns_ - 1) * cellSize_ * 0.5f,
                             (low + high) * 0.5f, static_cast<float>(rows_ - 1) * cellSize_ * 0.5f);
    out.concave = true;
}

}  // namespace engine
