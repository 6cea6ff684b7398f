/*
 * Answers height and normal queries against a terrain's height field and recolours the triangles
 * drawn for it. Queries take world (x, z) and work from the object's position alone, ignoring any
 * rotation or scale. `normalAt` is built on `heightAt`, while `paint` touches just the meshes,
 * never the heights.
 */
#include "content/looks/TerrainShape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace content {

void TerrainShape::inspect(engine::Inspector<TerrainShape>& t) {
    t.field("size", &TerrainShape::size)
        .field("lowest", &TerrainShape::lowest)
        .field("highest", &TerrainShape::highest);
}

glm::vec2 TerrainShape::centre() const {
    const glm::vec3 p = transform().position();
    return {p.x, p.z};
}

bool TerrainShape::contains(glm::vec2 xz) const {
    const glm::vec2 d = glm::abs(xz - centre());
    return field && d.x <= size.x * 0.5f && d.y <= size.y * 0.5f;
}

float TerrainShape::heightAt(glm::vec2 xz) const {
    if (!field || field->columns < 2 || field->rows < 2) return transform().position().y;
    const glm::vec2 cell(size.x / static_cast<float>(field->columns - 1),
                         size.y / static_cast<float>(field->rows - 1));
    const glm::vec2 g = (xz - centre() + size * 0.5f) / cell;
    // Stopping at the last cell but one keeps `c0 + 1` in the field. A point off the terrain gets
    // the height of the nearest border.
    const int c0 = std::clamp(static_cast<int>(std::floor(g.x)), 0, field->columns - 2);
    const int r0 = std::clamp(static_cast<int>(std::floor(g.y)), 0, field->rows - 2);
    const float fx = std::clamp(g.x - static_cast<float>(c0), 0.0f, 1.0f);
    const float fz = std::clamp(g.y - static_cast<float>(r0), 0.0f, 1.0f);
    const float h00 = field->at(c0, r0), h11 = field->at(c0 + 1, r0 + 1);
    const float h10 = field->at(c0 + 1, r0), h01 = field->at(c0, r0 + 1);
    // The diagonal from h00 to h11 splits the cell. With h00 = 0, h10 = 4, h11 = 6, fx = 0.5 and
    // fz = 0.25 this gives 0 + 2 + 0.5 = 2.5.
    const float h = fx >= fz ? h00 + (h10 - h00) * fx + (h11 - h10) * fz
                             : h00 + (h01 - h00) * fz + (h11 - h01) * fx;
    return transform().position().y + h;
}

glm::vec3 TerrainShape::normalAt(glm::vec2 xz) const {
    constexpr float kStep = 4.0f;
    const float hx = heightAt(xz + glm::vec2(kStep, 0.0f)) - heightAt(xz - glm::vec2(kStep, 0.0f));
    const float hz = heightAt(xz + glm::vec2(0.0f, kStep)) - heightAt(xz - glm::vec2(0.0f, kStep));
    // The heights were taken 8 m apart, hence the y of 8: a rise of 8 m in x gives a normal
    // leaning 45 degrees towards -x.
    return glm::normalize(glm::vec3(-hx, 2.0f * kStep, -hz));
}

void TerrainShape::paint(const Painter& painter) {
    const glm::vec3 origin = transform().position();
    for (Piece& piece : pieces) {
        engine::Mesh& m = *piece.mesh;
        if (m.colors.size() != m.positions.size())
            m.colors.assign(m.positions.size(), glm::vec4(1));
        const glm::vec3 shift(origin.x + piece.offset.x, origin.y, origin.z + piece.offset.y);
        // Vertices are read in threes as separate triangles, so meshes that share vertices between
        // faces would be painted wrongly.
        for (std::size_t i = 0; i + 2 < m.positions.size(); i += 3) {
            const glm::vec3 c =
                (m.positions[i] + m.positions[i + 1] + m.positions[i + 2]) / 3.0f + shift;
            const glm::vec4 colour = painter(c, m.normals[i], m.colors[i]);
            m.colors[i] = m.colors[i + 1] = m.colors[i + 2] = colour;
        }
        ++m.version;
    }
}

}  // namespace content
