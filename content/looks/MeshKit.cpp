/*
 * Builds faceted meshes and the shared assets that the looks draw with. The shape functions append
 * to the caller's MeshBuilder, and all except the tiled box go through facetFacing, which sets
 * each triangle's winding from a rough outward direction, so the shapes need not track vertex
 * order themselves. SlotMesh records which vertices belong to which of two colours and, when
 * built, moves their texture coordinates into the matching band of a twoTone texture. The two
 * caches at the end hand out one material or mesh per key for as long as somebody still holds it.
 */
#include "content/looks/MeshKit.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>

namespace content::looks {

namespace {

constexpr float kTau = 6.28318530718f;

void facet(engine::MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 outward) {
    facetFacing(b, p0, p1, p2, outward);
}

// A plate between two diamond sections: the shape of wings, tail planes and fins. The section
// lies in the plane of `chord` (from the leading edge back) and `thick`.
void plate(engine::MeshBuilder& b, glm::vec3 rootLeading, float rootChord, glm::vec3 tipLeading,
           float tipChord, glm::vec3 thick, float thickness) {
    const glm::vec3 chord(0.0f, 0.0f, -1.0f);
    // Four points make the diamond: leading edge, upper ridge, trailing edge, lower ridge. The
    // ridges lie 30% of the chord back: with chord 2 and thickness 0.2 they are 0.6 behind the
    // leading edge, 0.1 to either side.
    auto section = [&](glm::vec3 leading, float c, float t) {
        return std::array<glm::vec3, 4>{leading, leading + chord * (0.3f * c) + thick * (t * 0.5f),
                                        leading + chord * c,
                                        leading + chord * (0.3f * c) - thick * (t * 0.5f)};
    };
    // The tip thins in step with its chord, but to no less than 40%: a root chord of 2 and a tip
    // chord of 0.5 give a ratio of 0.25, raised to 0.4. The inner max keeps a zero root chord from
    // dividing by zero.
    const float tipThickness = thickness * std::max(tipChord / std::max(rootChord, 1e-3f), 0.4f);
    const auto r = section(rootLeading, rootChord, thickness);
    const auto t = section(tipLeading, tipChord, tipThickness);
    const glm::vec3 mid =
        (rootLeading + tipLeading) * 0.5f + chord * (0.3f * (rootChord + tipChord) * 0.5f);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const glm::vec3 centre = (r[i] + r[j] + t[i] + t[j]) * 0.25f;
        // Outward: away from the plate's middle line, across its span.
        glm::vec3 out = centre - mid;
        const glm::vec3 span = tipLeading - rootLeading;
        const float len = glm::length(span);
        // Taking away the part along the span leaves a direction straight across it, even on a
        // swept or tapered plate. A span of zero length skips this division.
        if (len > 0.0f) out -= span * (glm::dot(out, span) / (len * len));
        quadFacing(b, r[i], r[j], t[j], t[i], out);
    }
    const glm::vec3 span = tipLeading - rootLeading;
    // Each end is closed by two triangles split along the chord. At a tip chord of zero both have
    // coinciding corners and facetFacing drops them.
    facet(b, r[0], r[1], r[2], -span);
    facet(b, r[0], r[2], r[3], -span);
    facet(b, t[0], t[1], t[2], span);
    facet(b, t[0], t[2], t[3], span);
}

}  // namespace

void facetFacing(engine::MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2,
                 glm::vec3 outward) {
    // The cross product's length over the product of the two edge lengths is the sine of the angle
    // between them, so the test drops slivers alike at any size. Written as a negated "greater
    // than", it also rejects NaN.
    const glm::vec3 n = glm::cross(p1 - p0, p2 - p0);
    const float scale = glm::length(p1 - p0) * glm::length(p2 - p0);
    if (!(glm::length(n) > 1e-6f * scale) || scale <= 0.0f) return;
    // Swapping two corners reverses the facet's normal. The texture coordinates below stay with
    // the argument positions, not with the swapped points.
    if (glm::dot(n, outward) < 0.0f) std::swap(p1, p2);
    b.addFacet(p0, p1, p2, {0, 0}, {0, 1}, {1, 1});
}

void quadFacing(engine::MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3,
                glm::vec3 outward) {
    // Corners must be given in order around the quad, since it is split along p0 to p2. If one
    // side shrinks to a point, that half is dropped and the other still drawn.
    facetFacing(b, p0, p1, p2, outward);
    facetFacing(b, p0, p2, p3, outward);
}

glm::vec2 slotUv(Slot slot) {
    // The middle of band 0 or band 1 of the eight bands of "stripes".
    return slot == Slot::First ? glm::vec2(0.5f, 1.0f / 16.0f) : glm::vec2(0.5f, 3.0f / 16.0f);
}

engine::TextureRef twoTone(const std::string& name, glm::vec4 first, glm::vec4 second) {
    auto t = std::make_shared<engine::Texture>();
    t->name = name;
    t->pattern = "stripes";
    t->color = first;
    t->secondColor = second;
    // Sixteen rows over eight bands give each band two rows. slotUv's heights of 1/16 and 3/16
    // fall between the two rows of a band, so blending neighbouring rows stays within one colour.
    t->width = t->height = 16;
    return t;
}

engine::MeshBuilder& SlotMesh::in(Slot slot) {
    // A run opens only when the slot changes and starts at the current vertex count: 8 vertices in
    // First and then a call for Second give runs starting at 0 and 8.
    if (runs_.empty() || runs_.back().second != slot)
        runs_.emplace_back(builder_.vertexCount(), slot);
    return builder_;
}

engine::MeshRef SlotMesh::build(std::string name) {
    engine::MeshRef mesh = builder_.build(std::move(name));
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        // A run ends where the next begins, the last one at the mesh's end. This relies on the
        // built mesh keeping its vertices in the order they were added.
        const std::size_t end = r + 1 < runs_.size() ? runs_[r + 1].first : mesh->uvs.size();
        const glm::vec2 uv = slotUv(runs_[r].second);
        for (std::size_t i = runs_[r].first; i < end && i < mesh->uvs.size(); ++i)
            mesh->uvs[i] = uv;
    }
    runs_.clear();
    return mesh;
}

// Profile points are (radius, height) and must run from bottom to top: the outward direction and
// the caps both depend on it. Fewer than two points add nothing.
void facetedLathe(engine::MeshBuilder& b, const std::vector<glm::vec2>& profile, int segments) {
    if (profile.size() < 2) return;
    segments = std::max(segments, 3);
    auto point = [&](std::size_t k, int i) {
        const float theta = kTau * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(profile[k].x * std::sin(theta), profile[k].y,
                         profile[k].x * std::cos(theta));
    };
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const float yMid = (profile[k].y + profile[k + 1].y) * 0.5f;
        for (int i = 0; i < segments; ++i) {
            const glm::vec3 a = point(k, i), c = point(k + 1, i + 1);
            const glm::vec3 bq = point(k, i + 1), d = point(k + 1, i);
            const glm::vec3 centre = (a + bq + c + d) * 0.25f;
            // Outward from the axis, tilted by the profile's slope.
            const glm::vec2 edge = profile[k + 1] - profile[k];
            // The tiny upward term keeps normalize away from a zero vector when both rings have
            // radius zero.
            const glm::vec3 radial =
                glm::normalize(glm::vec3(centre.x, 0.0f, centre.z) + glm::vec3(0.0f, 1e-6f, 0.0f));
            // This is the profile's edge turned by a quarter: a vertical edge (0, 2) faces away
            // from the axis, a flat one going inwards (-1, 0) faces up.
            const glm::vec3 out = radial * edge.y - glm::vec3(0.0f, edge.x, 0.0f) +
                                  (centre - glm::vec3(0.0f, yMid, 0.0f)) * 1e-3f;
            quadFacing(b, a, bq, c, d, out);
        }
    }
    auto cap = [&](std::size_t k, float facing) {
        if (profile[k].x <= 0.0f) return;
        const glm::vec3 centre(0.0f, profile[k].y, 0.0f);
        for (int i = 0; i < segments; ++i)
            facet(b, centre, point(k, i), point(k, i + 1), {0.0f, facing, 0.0f});
    };
    cap(0, -1.0f);
    cap(profile.size() - 1, 1.0f);
}

void loft(engine::MeshBuilder& b, const std::vector<Section>& sections, int sides) {
    if (sections.size() < 2) return;
    sides = std::max(sides, 3);
    auto point = [&](const Section& s, int i) {
        // The half step puts flat sides, not corners, at top and bottom when there are four sides:
        // the corners lie at 45 degrees, so a half width of 1 reaches only x 0.71.
        const float theta = kTau * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        return glm::vec3(std::cos(theta) * s.halfWidth, s.centreY + std::sin(theta) * s.halfHeight,
                         s.z);
    };
    for (std::size_t k = 0; k + 1 < sections.size(); ++k) {
        const Section& s0 = sections[k];
        const Section& s1 = sections[k + 1];
        for (int i = 0; i < sides; ++i) {
            const glm::vec3 a = point(s0, i), bq = point(s0, i + 1);
            const glm::vec3 c = point(s1, i + 1), d = point(s1, i);
            const glm::vec3 centre = (a + bq + c + d) * 0.25f;
            // The axis point takes the quad's own z, so the outward direction has no part along
            // the body and the sections may run either way.
            const glm::vec3 axis(0.0f, (s0.centreY + s1.centreY) * 0.5f, centre.z);
            quadFacing(b, a, bq, c, d, centre - axis);
        }
    }
    auto cap = [&](const Section& s, float facing) {
        if (s.halfWidth <= 0.0f || s.halfHeight <= 0.0f) return;
        const glm::vec3 centre(0.0f, s.centreY, s.z);
        for (int i = 0; i < sides; ++i)
            facet(b, centre, point(s, i), point(s, i + 1), {0.0f, 0.0f, facing});
    };
    // Comparing the end sections makes both caps face away from the body, whether it is listed
    // from tail to nose or the reverse.
    const float direction = sections.back().z > sections.front().z ? 1.0f : -1.0f;
    cap(sections.front(), -direction);
    cap(sections.back(), direction);
}

void wingPanel(engine::MeshBuilder& b, glm::vec3 rootLeading, float rootChord, glm::vec3 tipLeading,
               float tipChord, float thickness) {
    plate(b, rootLeading, rootChord, tipLeading, tipChord, {0.0f, 1.0f, 0.0f}, thickness);
}

void fin(engine::MeshBuilder& b, glm::vec3 rootLeading, float rootChord, float height,
         float tipChord, float sweep, float thickness) {
    // The tip's leading edge is `height` above the root's and, forward being +z, `sweep` behind
    // it.
    plate(b, rootLeading, rootChord, rootLeading + glm::vec3(0.0f, height, -sweep), tipChord,
          {1.0f, 0.0f, 0.0f}, thickness);
}

void tiledBox(engine::MeshBuilder& b, glm::vec3 size, glm::vec2 tile, glm::vec3 centre, int faces) {
    const glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 normal, right, up;
        float width, height;
    };
    const Face all[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, size.x, size.y},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, size.x, size.y},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, size.z, size.y},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, size.z, size.y},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, size.x, size.z},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, size.x, size.z},
    };
    for (const Face& f : all) {
        const int kind = f.normal.y > 0.5f ? kTop : f.normal.y < -0.5f ? kBottom : kSides;
        if (!(faces & kind)) continue;
        const glm::vec3 mid = centre + f.normal * glm::abs(glm::dot(h, f.normal));
        const glm::vec3 r = f.right * (f.width * 0.5f), u = f.up * (f.height * 0.5f);
        // Whole tiles across a face (a facade's columns fit it), any part of one up it.
        const glm::vec2 tiles(std::max(1.0f, std::round(f.width / tile.x)), f.height / tile.y);
        const glm::vec3 p0 = mid - r - u, p1 = mid + r - u, p2 = mid + r + u, p3 = mid - r + u;
        // The builder's facets face along cross(b - a, c - a): here cross(up, right), outwards.
        b.addFacet(p0, p2, p1, {0, 0}, tiles, {tiles.x, 0});
        b.addFacet(p0, p3, p2, {0, 0}, {0, tiles.y}, tiles);
    }
}

glm::quat alongZ() {
    // A quarter turn about x carries the +y axis, along which the builder's cylinders stand, onto
    // +z.
    return glm::angleAxis(kTau / 4.0f, glm::vec3(1.0f, 0.0f, 0.0f));
}

glm::quat alongX() {
    return glm::angleAxis(-kTau / 4.0f, glm::vec3(0.0f, 0.0f, 1.0f));
}

engine::MaterialRef shared(const std::string& key,
                           const std::function<engine::MaterialRef()>& make) {
    // Weak pointers let a material die with its last user; the next request then makes it anew.
    // While it lives `make` is not called, so a key must always stand for the same look.
    static std::map<std::string, std::weak_ptr<engine::Material>> cache;
    if (engine::MaterialRef alive = cache[key].lock()) return alive;
    engine::MaterialRef made = make();
    cache[key] = made;
    return made;
}

engine::MeshRef sharedMesh(const std::string& key, const std::function<engine::MeshRef()>& make) {
    static std::map<std::string, std::weak_ptr<engine::Mesh>> cache;
    if (engine::MeshRef alive = cache[key].lock()) return alive;
    engine::MeshRef made = make();
    cache[key] = made;
    return made;
}

glm::vec4 shade(glm::vec4 c, float k) {
    // A factor above 1 brightens, with each channel stopped at 1; alpha is kept. For instance 0.72
    // at 0.8 becomes 0.576.
    return {glm::min(glm::vec3(c) * k, glm::vec3(1.0f)), c.a};
}

}  // namespace content::looks
