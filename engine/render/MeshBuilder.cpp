/*
 * Turns shape parameters and height grids into triangles that pile up in one mesh until build()
 * hands it over. Shapes are written in their own space and addVertex applies the current transform
 * as a vertex goes in, so setTransform has to come before the shape it places. Flat faces pick
 * their winding from an outward direction in addFacetFacing; curved surfaces add a grid of
 * vertices first and let addSmoothTriangle pick it from the normals. Both drop triangles without
 * real area, so shapes may collapse edges at poles and tips without special cases.
 */
#include "engine/render/MeshBuilder.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

constexpr float kTau = 6.28318530718f;

// Unit normal from the corner order: swapping b and c flips it. A triangle without area has no
// direction and gets +y, which avoids a division by zero.
glm::vec3 faceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    return len > 0.0f ? n / len : glm::vec3(0, 1, 0);
}

// Fractal noise in about -1..1 (perlin octaves), seeded.
float fractal(float x, float y, int seed, int octaves, float gain) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float frequency = 1.0f;
    float norm = 0.0f;
    // Each octave halves the feature size and weighs `gain` times the one before. Dividing by the
    // summed weights keeps the range independent of the octave count: three octaves at gain 0.5
    // weigh 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, or the division is 0 / 0.
    for (int i = 0; i < octaves; ++i) {
        // The third coordinate picks a slice of the 3D noise from the seed, and seed + i gives
        // each octave its own pattern.
        sum += amplitude * stb_perlin_noise3_seed(x * frequency, y * frequency,
                                                  static_cast<float>(seed % 97) * 0.37f, 0, 0, 0,
                                                  seed + i);
        norm += amplitude;
        amplitude *= gain;
        frequency *= 2.0f;
    }
    return sum / norm;
}

// A triangle whose area is rounding noise next to its size (a pole, a cone's tip): its
// facing would be a guess.
bool degenerate(glm::vec3 cross, glm::vec3 e1, glm::vec3 e2) {
    // `longest` is already a squared length, so its square has the same unit as the squared cross
    // product and the test doesn't depend on scale. With a longest side of 1, a doubled area up to
    // 0.00001 counts as none; three equal points give 0 <= 0 and are caught too.
    const float longest =
        std::max({glm::dot(e1, e1), glm::dot(e2, e2), glm::dot(e2 - e1, e2 - e1)});
    return glm::dot(cross, cross) <= 1e-10f * longest * longest;
}

}  // namespace

// --- height fields ------------------------------------------------------------------------

float HeightField::sample(float u, float v) const {
    if (columns <= 0 || rows <= 0) return 0.0f;
    // Grid position in cells: with 5 columns, u = 0.6 gives x = 2.4, so columns 2 and 3 are
    // blended with fx = 0.4.
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(columns - 1);
    const float z = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(rows - 1);
    const int c0 = static_cast<int>(std::floor(x));
    const int r0 = static_cast<int>(std::floor(z));
    // At u = 1 the left column is already the last one; the limit makes both columns the same
    // instead of reading past the row.
    const int c1 = std::min(c0 + 1, columns - 1);
    const int r1 = std::min(r0 + 1, rows - 1);
    const float fx = x - static_cast<float>(c0);
    const float fz = z - static_cast<float>(r0);
    const float h0 = at(c0, r0) + (at(c1, r0) - at(c0, r0)) * fx;
    const float h1 = at(c0, r1) + (at(c1, r1) - at(c0, r1)) * fx;
    return h0 + (h1 - h0) * fz;
}

HeightField HeightField::fromFunction(int columns, int rows,
                                      const std::function<float(float, float)>& height) {
    HeightField f;
    // Two samples a side are the least that leave a cell between them, and they keep the divisions
    // by columns - 1 and rows - 1 below away from zero. Callers may therefore get a larger grid
    // than they asked for.
    f.columns = std::max(columns, 2);
    f.rows = std::max(rows, 2);
    f.heights.resize(static_cast<std::size_t>(f.columns) * static_cast<std::size_t>(f.rows));
    for (int r = 0; r < f.rows; ++r)
        for (int c = 0; c < f.columns; ++c)
            f.heights[static_cast<std::size_t>(r * f.columns + c)] =
                height(static_cast<float>(c) / static_cast<float>(f.columns - 1),
                       static_cast<float>(r) / static_cast<float>(f.rows - 1));
    return f;
}

HeightField HeightField::hills(int columns, int rows, int seed, float roughness) {
    const float rough = std::clamp(roughness, 0.0f, 1.0f);
    // Roughness adds both detail and weight to it: 0 gives 3 octaves at gain 0.35, 0.5 gives 5 at
    // 0.475, and 1 gives 6 at 0.6.
    const int octaves = 3 + static_cast<int>(std::round(rough * 3.0f));
    const float gain = 0.35f + 0.25f * rough;
    return fromFunction(columns, rows, [=](float u, float v) {
        // Noise around 0 is moved to a middle height of 0.5. The factor 0.6 overshoots a little,
        // so noise beyond about 0.83 either way is cut to a flat top or floor.
        return std::clamp(0.5f + 0.6f * fractal(u * 3.0f, v * 3.0f, seed, octaves, gain), 0.0f,
                          1.0f);
    });
}

HeightField HeightField::dunes(int columns, int rows, int seed) {
    return fromFunction(columns, rows, [=](float u, float v) {
        // Ridges across x, their line bent by slow noise; the lee side is steeper.
        const float bend = 0.8f * fractal(u * 1.5f, v * 1.5f, seed, 2, 0.5f);
        // Seven ridges fit along v; the bend shifts their position by up to about 0.8 of a ridge.
        const float wave = v * 7.0f + bend;
        float phase = wave - std::floor(wave);
        // Climbs over the first 70% of each wave and falls over the last 30%. Both branches give 1
        // at 0.7 and the wave starts and ends at 0, so there is no step: 0.35 and 0.85 both come
        // out as 0.5.
        phase = phase < 0.7f ? phase / 0.7f : (1.0f - phase) / 0.3f;
        // Smoothstep: keeps 0, 0.5 and 1 where they are and eases the slope into the trough and
        // the crest.
        const float ridge = phase * phase * (3.0f - 2.0f * phase);
        // Crest height varies slowly from place to place. The shifted u and the other seed keep it
        // from following the bend, and the 0.35 below keeps some ridge where the swell is 0.
        const float swell = 0.5f + 0.5f * fractal(u * 2.0f + 11.0f, v * 2.0f, seed + 3, 3, 0.5f);
        return std::clamp(ridge * (0.35f + 0.65f * swell), 0.0f, 1.0f);
    });
}

HeightField HeightField::mountains(int columns, int rows, int seed) {
    return fromFunction(columns, rows, [=](float u, float v) {
        // This noise call takes no seed, so the seed only chooses the slice through the third
        // axis. Seeds 53 apart, such as 1 and 54, give the same mountains.
        const float ridged = stb_perlin_ridge_noise3(
            u * 3.0f, v * 3.0f, static_cast<float>(seed % 53) * 0.71f, 2.0f, 0.5f, 1.0f, 5);
        return std::clamp(ridged * 0.75f, 0.0f, 1.0f);
    });
}

// --- the builder --------------------------------------------------------------------------

MeshBuilder& MeshBuilder::setTransform(const glm::mat4& transform) {
    transform_ = transform;
    // Normals need the inverse transpose to stay perpendicular under uneven scale: with scale (2,
    // 1, 1) a normal along (1, 1, 0) becomes (0.5, 1, 0), as the stretched slope demands. The 3x3
    // part must be invertible, so no axis may be scaled to 0.
    normalTransform_ = glm::inverseTranspose(glm::mat3(transform));
    // A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) mirrors, (-1,
    // -1, 1) is only a half turn.
    mirrors_ = glm::determinant(glm::mat3(transform)) < 0.0f;
    return *this;
}

MeshBuilder& MeshBuilder::setTransform(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    // Read from the right: scale along the shape's own axes, then rotate, then move. Another order
    // would shear the shape or scale its position.
    return setTransform(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
                        glm::scale(glm::mat4(1.0f), scale));
}

// Appends to the three parallel arrays together, so one index fits them all, and returns that
// index in the merged mesh. Equal vertices are not joined.
std::uint32_t MeshBuilder::addVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh_.positions.push_back(glm::vec3(transform_ * glm::vec4(position, 1.0f)));
    // The matrix changes lengths when it scales, so the normal is made unit length again; a zero
    // normal falls back to +y.
    const glm::vec3 n = normalTransform_ * normal;
    const float len = glm::length(n);
    mesh_.normals.push_back(len > 0.0f ? n / len : glm::vec3(0, 1, 0));
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The corners were ordered in builder space, and a mirroring transform reverses how that order
    // looks. Swapping two of them puts the front face back outside.
    if (mirrors_) std::swap(b, c);
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

void MeshBuilder::addFacet(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub,
                           glm::vec2 uc) {
    // Taken in builder space, before the transform; addVertex then turns the normal and
    // addTriangle corrects the winding, so neither must be done here.
    const glm::vec3 n = faceNormal(a, b, c);
    const std::uint32_t ia = addVertex(a, n, ua);
    const std::uint32_t ib = addVertex(b, n, ub);
    const std::uint32_t ic = addVertex(c, n, uc);
    addTriangle(ia, ib, ic);
}

void MeshBuilder::addFacetFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub,
                                 glm::vec2 uc, glm::vec3 outward) {
    const glm::vec3 face = glm::cross(b - a, c - a);
    if (degenerate(face, b - a, c - a)) return;  // a pole, a cone's tip
    // Only the sign counts, so `outward` needs no unit length and may be a rough direction. The
    // texture coordinates swap along with their corners, or the picture would be twisted on turned
    // triangles.
    if (glm::dot(face, outward) < 0.0f) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    addFacet(a, b, c, ua, ub, uc);
}

void MeshBuilder::addQuadFacing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
                                glm::vec3 outward) {
    // Split along the a-c diagonal. Each half is tested and turned alone, so when one edge of the
    // quad has shrunk to a point, the half that still has area remains.
    addFacetFacing(a, b, c, {0, 0}, {0, 1}, {1, 1}, outward);
    addFacetFacing(a, c, d, {0, 0}, {1, 1}, {1, 0}, outward);
}

void MeshBuilder::addSmoothTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Positions and normals are already transformed, so no mirror handling is needed here.
    const glm::vec3 pa = mesh_.positions[a], pb = mesh_.positions[b], pc = mesh_.positions[c];
    // The sum of the three vertex normals stands for the outward side. Its length doesn't matter,
    // only which side of the face it lies on.
    const glm::vec3 n = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    const glm::vec3 face = glm::cross(pb - pa, pc - pa);
    if (degenerate(face, pb - pa, pc - pa)) return;
    if (glm::dot(face, n) < 0.0f) std::swap(b, c);
    // Written directly and not through addTriangle, which would swap the corners a second time
    // under a mirroring transform.
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

MeshBuilder& MeshBuilder::box(glm::vec3 size) {
    return taperedBox(size, {1, 1}, {0, 0});
}

MeshBuilder& MeshBuilder::taperedBox(glm::vec3 size, glm::vec2 topScale, glm::vec2 topShift) {
    const glm::vec3 h = size * 0.5f;
    // Half extents of the top face. A scale of 0 along x turns the box into a roof: the top has no
    // area and is dropped, and front and back keep one triangle each.
    const glm::vec3 t{h.x * topScale.x, h.y, h.z * topScale.y};
    const glm::vec3 s{topShift.x, 0.0f, topShift.y};
    // Corners: bottom (y = -h) and top (y = +h); l/r = -x/+x, n/f = -z/+z.
    const glm::vec3 bln{-h.x, -h.y, -h.z}, brn{h.x, -h.y, -h.z}, blf{-h.x, -h.y, h.z},
        brf{h.x, -h.y, h.z};
    const glm::vec3 tln = glm::vec3{-t.x, t.y, -t.z} + s, trn = glm::vec3{t.x, t.y, -t.z} + s,
                    tlf = glm::vec3{-t.x, t.y, t.z} + s, trf = glm::vec3{t.x, t.y, t.z} + s;
    // The average of the real corners, not the origin, because a shifted or scaled top moves the
    // middle: size 2 with a shift of 1 along x puts it at x = 0.5. Face centre minus this point
    // then gives the outward direction.
    const glm::vec3 centre = (bln + brn + blf + brf + tln + trn + tlf + trf) / 8.0f;
    auto quadOut = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        addQuadFacing(a, b, c, d, (a + b + c + d) * 0.25f - centre);
    };
    quadOut(bln, tln, trn, brn);  // front (-z)
    quadOut(brf, trf, tlf, blf);  // back (+z)
    quadOut(brn, trn, trf, brf);  // right (+x)
    quadOut(blf, tlf, tln, bln);  // left (-x)
    quadOut(tln, tlf, trf, trn);  // top (+y)
    quadOut(blf, bln, brn, brf);  // bottom (-y)
    return *this;
}

MeshBuilder& MeshBuilder::sphere(float radius, int segments, int rings, bool flat) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    // Unit sphere point: i goes round y starting at +z, j climbs from the south pole (0) to the
    // north pole (`rings`). With 12 rings, j = 6 is the equator.
    auto point = [&](int i, int j) {
        const float theta = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float phi =
            -kTau / 4.0f + kTau / 2.0f * static_cast<float>(j) / static_cast<float>(rings);
        return glm::vec3(std::cos(phi) * std::sin(theta), std::sin(phi),
                         std::cos(phi) * std::cos(theta));
    };
    auto uvOf = [&](int i, int j) {
        return glm::vec2(static_cast<float>(i) / static_cast<float>(segments),
                         static_cast<float>(j) / static_cast<float>(rings));
    };
    if (flat) {
        for (int j = 0; j < rings; ++j)
            for (int i = 0; i < segments; ++i) {
                const glm::vec3 a = point(i, j) * radius, b = point(i, j + 1) * radius,
                                c = point(i + 1, j + 1) * radius, d = point(i + 1, j) * radius;
                // The sphere is centred on the origin, so the sum of a triangle's corners points
                // outward. In the first and last ring one of the two triangles collapses at the
                // pole and is dropped.
                addFacetFacing(a, b, c, uvOf(i, j), uvOf(i, j + 1), uvOf(i + 1, j + 1), a + b + c);
                addFacetFacing(a, c, d, uvOf(i, j), uvOf(i + 1, j + 1), uvOf(i + 1, j), a + c + d);
            }
        return *this;
    }
    const std::uint32_t first = static_cast<std::uint32_t>(vertexCount());
    // One extra column repeats the first at u = 1; sharing the vertices would run the whole
    // texture backwards across the last segment. 16 segments and 12 rings make 17 x 13 = 221
    // vertices.
    for (int j = 0; j <= rings; ++j)
        for (int i = 0; i <= segments; ++i) {
            const glm::vec3 p = point(i, j);
            addVertex(p * radius, p, uvOf(i, j));
        }
    const auto at = [&](int i, int j) {
        return first + static_cast<std::uint32_t>(j * (segments + 1) + i);
    };
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            addSmoothTriangle(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            addSmoothTriangle(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(float bottomRadius, float topRadius, float height, int segments,
                                   bool caps, bool flat) {
    segments = std::max(segments, 3);
    const float hy = height * 0.5f;
    // How far the wall normal tips up: radii 0.5 and 0 over height 1 give 0.5, and (1, 0.5) is
    // perpendicular to the wall's (-0.5, 1) in the (radius, y) plane. A height of 0 or less gets
    // level normals.
    const float slope = height > 0.0f ? (bottomRadius - topRadius) / height : 0.0f;
    const glm::vec3 up(0, hy, 0);
    auto dir = [&](int i) {
        const float theta = kTau * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(std::sin(theta), 0.0f, std::cos(theta));
    };
    auto capUv = [](glm::vec3 d) { return glm::vec2(0.5f) + 0.5f * glm::vec2(d.x, d.z); };
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 d0 = dir(i), d1 = dir(i + 1);
        const glm::vec3 b0 = d0 * bottomRadius - up, b1 = d1 * bottomRadius - up;
        const glm::vec3 t0 = d0 * topRadius + up, t1 = d1 * topRadius + up;
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const glm::vec3 n0 = glm::normalize(d0 + glm::vec3(0, slope, 0));
        const glm::vec3 n1 = glm::normalize(d1 + glm::vec3(0, slope, 0));
        if (flat) {
            const glm::vec3 out = n0 + n1;
            addFacetFacing(b0, t0, t1, {u0, 0}, {u0, 1}, {u1, 1}, out);
            addFacetFacing(b0, t1, b1, {u0, 0}, {u1, 1}, {u1, 0}, out);
        } else {
            // Neighbouring segments don't share vertices, but they use the same normal on their
            // common edge, so the wall still shades as a smooth curve.
            const std::uint32_t ib0 = addVertex(b0, n0, {u0, 0});
            const std::uint32_t it0 = addVertex(t0, n0, {u0, 1});
            const std::uint32_t it1 = addVertex(t1, n1, {u1, 1});
            const std::uint32_t ib1 = addVertex(b1, n1, {u1, 0});
            addSmoothTriangle(ib0, it0, it1);
            addSmoothTriangle(ib0, it1, ib1);
        }
        // Caps are facets with their own vertices, so the rim keeps a hard edge. A radius of 0
        // leaves nothing to close.
        if (caps && topRadius > 0.0f)
            addFacetFacing(up, t0, t1, {0.5f, 0.5f}, capUv(d0), capUv(d1), {0, 1, 0});
        if (caps && bottomRadius > 0.0f)
            addFacetFacing(-up, b0, b1, {0.5f, 0.5f}, capUv(d0), capUv(d1), {0, -1, 0});
    }
    return *this;
}

MeshBuilder& MeshBuilder::torus(float radius, float tube, int segments, int sides) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    const std::uint32_t first = static_cast<std::uint32_t>(vertexCount());
    for (int i = 0; i <= segments; ++i) {
        const float u = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 radial(std::cos(u), std::sin(u), 0.0f);
        for (int j = 0; j <= sides; ++j) {
            const float v = kTau * static_cast<float>(j) / static_cast<float>(sides);
            // Points from the middle of the tube to its surface, which makes it the normal as well
            // as the offset scaled by `tube` below.
            const glm::vec3 n = radial * std::cos(v) + glm::vec3(0, 0, std::sin(v));
            addVertex(radial * radius + n * tube, n,
                      {static_cast<float>(i) / static_cast<float>(segments),
                       static_cast<float>(j) / static_cast<float>(sides)});
        }
    }
    const auto at = [&](int i, int j) {
        // Vertices were added one tube circle after another, so the ring step i takes the large
        // stride; sphere() has its strides the other way round. Both directions repeat their first
        // vertices at the end for the texture seam.
        return first + static_cast<std::uint32_t>(i * (sides + 1) + j);
    };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            addSmoothTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            addSmoothTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return *this;
}

MeshBuilder& MeshBuilder::plane(glm::vec2 size, int divisions, glm::vec2 uvTiles) {
    divisions = std::max(divisions, 1);
    const std::uint32_t first = static_cast<std::uint32_t>(vertexCount());
    for (int r = 0; r <= divisions; ++r)
        for (int c = 0; c <= divisions; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(divisions);
            const float v = static_cast<float>(r) / static_cast<float>(divisions);
            // Centred on the origin: size 10 with 2 divisions puts the columns at x = -5, 0 and 5.
            addVertex({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, {0, 1, 0},
                      {u * uvTiles.x, v * uvTiles.y});
        }
    const auto at = [&](int c, int r) {
        return first + static_cast<std::uint32_t>(r * (divisions + 1) + c);
    };
    for (int r = 0; r < divisions; ++r)
        for (int c = 0; c < divisions; ++c) {
            addSmoothTriangle(at(c, r), at(c, r + 1), at(c + 1, r + 1));
            addSmoothTriangle(at(c, r), at(c + 1, r + 1), at(c + 1, r));
        }
    return *this;
}

MeshBuilder& MeshBuilder::quad(glm::vec2 size, bool doubleSided) {
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 a{-h.x, -h.y, 0}, b{-h.x, h.y, 0}, c{h.x, h.y, 0}, d{h.x, -h.y, 0};
    addQuadFacing(a, b, c, d, {0, 0, -1});
    if (doubleSided) {
        // The back shows the texture the right way round too.
        addFacetFacing(d, c, b, {0, 0}, {0, 1}, {1, 1}, {0, 0, 1});
        addFacetFacing(d, b, a, {0, 0}, {1, 1}, {1, 0}, {0, 0, 1});
    }
    return *this;
}

MeshBuilder& MeshBuilder::lathe(const std::vector<glm::vec2>& profile, int segments) {
    if (profile.size() < 2) return *this;
    segments = std::max(segments, 3);
    const std::size_t n = profile.size();
    // Normals in the (radius, y) plane, averaged over the two edges at each profile point.
    std::vector<glm::vec2> normals(n, glm::vec2(1, 0));
    // Turns an edge a quarter to its outer side: straight up (0, 1) gives (1, 0). This relies on
    // the profile running from bottom to top; the reverse order points the normals inward, and the
    // triangles follow them. Repeated points give a zero vector.
    auto edgeNormal = [&](std::size_t k) {
        const glm::vec2 d = profile[k + 1] - profile[k];
        const glm::vec2 e(d.y, -d.x);
        const float len = glm::length(e);
        return len > 0.0f ? e / len : glm::vec2(0.0f);
    };
    for (std::size_t k = 0; k < n; ++k) {
        glm::vec2 sum(0.0f);
        if (k > 0) sum += edgeNormal(k - 1);
        if (k + 1 < n) sum += edgeNormal(k);
        // For the profile (1, 0), (1, 2), (0, 3) the middle point gets about (0.92, 0.38), between
        // wall and slope, and shades round. Listing a point twice makes a hard edge: each copy
        // then sees only one real edge, and the band between them has no area. If the edges cancel
        // out, (1, 0) stays.
        if (glm::length(sum) > 0.0f) normals[k] = glm::normalize(sum);
    }
    float totalLength = 0.0f;
    // Distance along the profile, so the texture's v follows length and not point count. In the
    // example above the edges measure 2 and 1.41, which puts the middle point at v = 0.59.
    std::vector<float> along(n, 0.0f);
    for (std::size_t k = 1; k < n; ++k) {
        totalLength += glm::length(profile[k] - profile[k - 1]);
        along[k] = totalLength;
    }
    const std::uint32_t first = static_cast<std::uint32_t>(vertexCount());
    for (int i = 0; i <= segments; ++i) {
        const float theta = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float s = std::sin(theta), c = std::cos(theta);
        for (std::size_t k = 0; k < n; ++k) {
            const glm::vec2 p = profile[k];
            addVertex({p.x * s, p.y, p.x * c}, {normals[k].x * s, normals[k].y, normals[k].x * c},
                      {static_cast<float>(i) / static_cast<float>(segments),
                       totalLength > 0.0f ? along[k] / totalLength : 0.0f});
        }
    }
    const auto at = [&](int i, std::size_t k) {
        return first + static_cast<std::uint32_t>(static_cast<std::size_t>(i) * n + k);
    };
    for (int i = 0; i < segments; ++i)
        for (std::size_t k = 0; k + 1 < n; ++k) {
            addSmoothTriangle(at(i, k), at(i, k + 1), at(i + 1, k + 1));
            addSmoothTriangle(at(i, k), at(i + 1, k + 1), at(i + 1, k));
        }
    // Open ends get flat caps.
    const auto cap = [&](glm::vec2 p, float facing) {
        // A profile that ends on the axis is already closed.
        if (p.x <= 0.0f) return;
        for (int i = 0; i < segments; ++i) {
            const float t0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
            const float t1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
            const glm::vec3 a{0, p.y, 0}, b{p.x * std::sin(t0), p.y, p.x * std::cos(t0)},
                c{p.x * std::sin(t1), p.y, p.x * std::cos(t1)};
            addFacetFacing(a, b, c, {0.5f, 0.5f}, {0, 1}, {1, 1}, {0, facing, 0});
        }
    };
    cap(profile.front(), -1.0f);
    cap(profile.back(), 1.0f);
    return *this;
}

MeshBuilder& MeshBuilder::terrain(const HeightField& field, glm::vec3 size, glm::vec2 uvTiles,
                                  bool flat) {
    // A single row or column has no cells, and the spacing below would divide by zero.
    if (field.columns < 2 || field.rows < 2) return *this;
    const float dx = size.x / static_cast<float>(field.columns - 1);
    const float dz = size.z / static_cast<float>(field.rows - 1);
    auto position = [&](int c, int r) {
        return glm::vec3(-size.x * 0.5f + dx * static_cast<float>(c), field.at(c, r) * size.y,
                         -size.z * 0.5f + dz * static_cast<float>(r));
    };
    auto uvOf = [&](int c, int r) {
        return glm::vec2(static_cast<float>(c) / static_cast<float>(field.columns - 1) * uvTiles.x,
                         static_cast<float>(r) / static_cast<float>(field.rows - 1) * uvTiles.y);
    };
    if (flat) {
        const glm::vec3 up(0, 1, 0);
        for (int r = 0; r + 1 < field.rows; ++r)
            for (int c = 0; c + 1 < field.columns; ++c) {
                // Both modes cut the cells along the same diagonal, from (c, r) to (c + 1, r + 1),
                // so flat and smooth terrain have the same surface.
                addFacetFacing(position(c, r), position(c, r + 1), position(c + 1, r + 1),
                               uvOf(c, r), uvOf(c, r + 1), uvOf(c + 1, r + 1), up);
                addFacetFacing(position(c, r), position(c + 1, r + 1), position(c + 1, r),
                               uvOf(c, r), uvOf(c + 1, r + 1), uvOf(c + 1, r), up);
            }
        return *this;
    }
    const std::uint32_t first = static_cast<std::uint32_t>(vertexCount());
    for (int r = 0; r < field.rows; ++r)
        for (int c = 0; c < field.columns; ++c) {
            // Slope is measured between the neighbours on both sides; at the border the missing
            // one is replaced by the vertex itself, and cr - cl drops from 2 cells to 1 to match.
            const int cl = std::max(c - 1, 0), cr = std::min(c + 1, field.columns - 1);
            const int rd = std::max(r - 1, 0), ru = std::min(r + 1, field.rows - 1);
            const float sx =
                (field.at(cr, r) - field.at(cl, r)) * size.y / (dx * static_cast<float>(cr - cl));
            const float sz =
                (field.at(c, ru) - field.at(c, rd)) * size.y / (dz * static_cast<float>(ru - rd));
            // The surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz). A rise of 2 over two
            // cells of width 1 gives sx = 1, a normal leaning 45 degrees away from the climb.
            addVertex(position(c, r), glm::normalize(glm::vec3(-sx, 1.0f, -sz)), uvOf(c, r));
        }
    const auto at = [&](int c, int r) {
        return first + static_cast<std::uint32_t>(r * field.columns + c);
    };
    for (int r = 0; r + 1 < field.rows; ++r)
        for (int c = 0; c + 1 < field.columns; ++c) {
            addSmoothTriangle(at(c, r), at(c, r + 1), at(c + 1, r + 1));
            addSmoothTriangle(at(c, r), at(c + 1, r + 1), at(c + 1, r));
        }
    return *this;
}

MeshRef MeshBuilder::build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(mesh_));
    mesh->name = std::move(name);
    mesh->version += 1;
    // Puts the moved-from mesh back to a known empty state, so the next shape counts its indices
    // from 0. The transform is kept and still applies to whatever is added next.
    mesh_ = Mesh{};
    return mesh;
}

// --- one-shape meshes ---------------------------------------------------------------------

namespace meshes {
// These helpers use a fresh builder with the identity transform, so the shape stays where its
// method places it.
MeshRef box(glm::vec3 size) {
    return MeshBuilder().box(size).build("Box");
}
MeshRef sphere(float radius, int segments, int rings, bool flat) {
    return MeshBuilder().sphere(radius, segments, rings, flat).build("Sphere");
}
MeshRef cylinder(float radius, float height, int segments) {
    return MeshBuilder().cylinder(radius, radius, height, segments).build("Cylinder");
}
MeshRef cone(float radius, float height, int segments) {
    return MeshBuilder().cone(radius, height, segments).build("Cone");
}
MeshRef torus(float radius, float tube, int segments, int sides) {
    return MeshBuilder().torus(radius, tube, segments, sides).build("Torus");
}
MeshRef plane(glm::vec2 size, int divisions, glm::vec2 uvTiles) {
    return MeshBuilder().plane(size, divisions, uvTiles).build("Plane");
}
MeshRef quad(glm::vec2 size, bool doubleSided) {
    return MeshBuilder().quad(size, doubleSided).build("Quad");
}
MeshRef terrain(const HeightField& field, glm::vec3 size, glm::vec2 uvTiles, bool flat) {
    return MeshBuilder().terrain(field, size, uvTiles, flat).build("Terrain");
}
}  // namespace meshes

MeshBounds boundsOf(const Mesh& mesh) {
    if (mesh.positions.empty()) return {};
    // Starts from a real vertex, not from zero, so a mesh that lies away from the origin doesn't
    // get the origin inside its box.
    glm::vec3 lo = mesh.positions.front(), hi = lo;
    for (const glm::vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    MeshBounds b;
    b.center = (lo + hi) * 0.5f;
    // The farthest vertex sets the radius, which can be well below the box's half diagonal: a ball
    // of radius 0.5 gets about 0.5, not 0.87.
    for (const glm::vec3& p : mesh.positions)
        b.radius = std::max(b.radius, glm::length(p - b.center));
    return b;
}

}  // namespace engine
