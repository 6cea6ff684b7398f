#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Assets.h"
#include "engine/render/MeshBuilder.h"

namespace content {

// The shape of a terrain's ground as its look drew it, on the terrain object: its heights,
// for scenery to stand on, and the meshes of its faces, for an environment to paint (fields,
// forest floors, streets). Each face is one colour (its three vertices' colour).
class TerrainShape : public engine::Script<TerrainShape> {
  public:
    static constexpr std::string_view typeName = "TerrainShape";
    static void inspect(engine::Inspector<TerrainShape>& t);

    std::shared_ptr<const engine::HeightField> field;  // heights in metres
    glm::vec2 size{0.0f};                              // x and z extent, centred on the object
    float lowest = 0.0f, highest = 0.0f;               // heights of the field, in metres

    struct Piece {
        engine::MeshRef mesh;
        glm::vec2 offset{0.0f};  // where the mesh's origin lies, from the terrain's (x, z)
    };
    std::vector<Piece> pieces;

    // World positions: whether (x, z) lies over the ground, the ground's height there (on
    // the same two triangles a cell is drawn with) and its upward normal.
    bool contains(glm::vec2 xz) const;
    float heightAt(glm::vec2 xz) const;
    glm::vec3 normalAt(glm::vec2 xz) const;
    glm::vec2 centre() const;

    // Gives every face the colour `paint` returns for it: called with the face's centre
    // (world), its normal and its colour now.
    using Painter = std::function<glm::vec4(glm::vec3 centre, glm::vec3 normal, glm::vec4 colour)>;
    void paint(const Painter& painter);
};

}  // namespace content
