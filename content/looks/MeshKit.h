#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Assets.h"
#include "engine/render/MeshBuilder.h"

// Building blocks of the game's low-poly look, shared by the plane models and the scenery.
namespace content::looks {

// --- two colours in one material --------------------------------------------------------------
//
// The renderer draws a mesh with one material. To give one mesh two flat colours, its parts
// take constant texture coordinates that land in one of the two bands of a "stripes" texture:
// slot 0 shows the texture's colour, slot 1 its second colour. Every pixel of a part samples the
// same texel, so the colour is exact at any distance and mipmap level. The same holds for a
// material's detail and emission maps, which read the same coordinates.
enum class Slot { First, Second };
glm::vec2 slotUv(Slot slot);

// A small stripes texture whose two bands are `first` and `second`.
engine::TextureRef twoTone(const std::string& name, glm::vec4 first, glm::vec4 second);

// A mesh builder whose primitives are given a slot: `in(slot)` returns the builder for the next
// primitives; `build` writes every part's coordinates.
class SlotMesh {
  public:
    engine::MeshBuilder& in(Slot slot);
    engine::MeshBuilder& builder() { return builder_; }
    std::size_t triangleCount() const { return builder_.triangleCount(); }
    bool empty() const { return builder_.vertexCount() == 0; }
    engine::MeshRef build(std::string name);

  private:
    engine::MeshBuilder builder_;
    std::vector<std::pair<std::size_t, Slot>> runs_;  // first vertex of each run and its slot
};

// --- shapes the engine's builder lacks --------------------------------------------------------

// A flat triangle, or a flat quad a-b-c-d (in order round its edge), turned to face `outward`;
// slivers are left out.
void facetFacing(engine::MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2,
                 glm::vec3 outward);
void quadFacing(engine::MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3,
                glm::vec3 outward);

// A faceted solid of revolution about y: `profile` holds (radius, y) from bottom to top; every
// quad of it is flat-shaded. Open ends are capped.
void facetedLathe(engine::MeshBuilder& b, const std::vector<glm::vec2>& profile, int segments);
// A faceted tube along z with a cross-section that changes along it: `sections` hold
// (z, half width, half height, centre height); the cross-section is an octagon squashed to the
// half sizes. Fuselages, noses, booms, car bodies.
struct Section {
    float z;
    float halfWidth;
    float halfHeight;
    float centreY = 0.0f;
};
void loft(engine::MeshBuilder& b, const std::vector<Section>& sections, int sides = 8);
// A flat wing panel in the xz plane from `root` to `tip` (leading-edge points), each with its
// chord running back along -z, `thickness` thick, tapered to a sharp trailing edge.
void wingPanel(engine::MeshBuilder& b, glm::vec3 rootLeading, float rootChord, glm::vec3 tipLeading,
               float tipChord, float thickness);
// A fin in the yz plane (a tail fin, a winglet): a four-sided plate from its root (at `root`,
// chord back along -z) rising along +y by `height` with its tip swept back by `sweep`.
void fin(engine::MeshBuilder& b, glm::vec3 rootLeading, float rootChord, float height,
         float tipChord, float sweep, float thickness);

// A box centred on `centre` whose faces repeat their texture every `tile` metres (x across a
// face, y up it), so a facade's windows or a banner's squares keep their size whatever the box's
// size. `faces` picks the faces drawn.
enum BoxFaces { kSides = 1, kTop = 2, kBottom = 4 };
void tiledBox(engine::MeshBuilder& b, glm::vec3 size, glm::vec2 tile, glm::vec3 centre,
              int faces = kSides | kTop);

// Rotations that turn the builder's y-axis primitives (cylinders, lathes) onto another axis.
glm::quat alongZ();
glm::quat alongX();

// --- sharing ---------------------------------------------------------------------------------

// A material shared by every caller asking for the same key while any of them still holds it:
// the trees of a forest, the windows of a city. Materials a component changes (texture offsets
// that scroll, textures an environment swaps) are never shared.
engine::MaterialRef shared(const std::string& key,
                           const std::function<engine::MaterialRef()>& make);

// The same for a mesh that many objects draw unchanged: the bullets of a turret.
engine::MeshRef sharedMesh(const std::string& key, const std::function<engine::MeshRef()>& make);

// A colour a little lighter (k > 1) or darker (k < 1), alpha kept.
glm::vec4 shade(glm::vec4 c, float k);

}  // namespace content::looks
