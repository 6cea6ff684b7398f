/*
 * Builds low-poly plants, rocks and buildings whose colours sit in their vertices. A request names
 * a shape; its number becomes the key of a shared-mesh lookup, which is handed a function that
 * builds the near or the far form. Shapes of several parts are put together one colour at a time,
 * each part appended to a growing mesh that is named at the end, while a boulder reshapes a single
 * sphere in place. Buildings have no far form and give null for it.
 */
#include "content/looks/SceneryKit.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/looks/MeshKit.h"
#include "engine/render/MeshBuilder.h"

namespace content::scenery {

namespace {

// Adds the builder's shapes to `into` in one colour.
void add(engine::Mesh& into, engine::MeshBuilder& part, glm::vec4 colour) {
    // The callers go on using the same builder for their next part, so this counts on build
    // leaving it empty; otherwise a trunk would come back in the colour of the leaves.
    const engine::MeshRef m = part.build("part");
    // Taken before the insertions: the part's indices start at 0 and must move past the vertices
    // already there. After a part of 30 vertices, the next one's index 2 becomes 32.
    const auto base = static_cast<std::uint32_t>(into.positions.size());
    into.positions.insert(into.positions.end(), m->positions.begin(), m->positions.end());
    into.normals.insert(into.normals.end(), m->normals.begin(), m->normals.end());
    into.uvs.insert(into.uvs.end(), m->uvs.begin(), m->uvs.end());
    into.colors.insert(into.colors.end(), m->positions.size(), colour);
    for (std::uint32_t i : m->indices) into.indices.push_back(base + i);
}

engine::MeshRef finish(engine::Mesh mesh, const std::string& name) {
    mesh.name = name;
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

const glm::vec4 kBark{0.36f, 0.25f, 0.16f, 1.0f};
const glm::vec4 kLeaves{0.3f, 0.5f, 0.22f, 1.0f};
const glm::vec4 kFir{0.17f, 0.36f, 0.2f, 1.0f};
const glm::vec4 kPine{0.13f, 0.27f, 0.2f, 1.0f};
const glm::vec4 kSnow{0.9f, 0.93f, 0.97f, 1.0f};
const glm::vec4 kScrub{0.5f, 0.5f, 0.3f, 1.0f};
const glm::vec4 kRock{0.56f, 0.52f, 0.48f, 1.0f};
const glm::vec4 kCactus{0.3f, 0.48f, 0.26f, 1.0f};

// A faceted ball whose corners are pushed in and out a little, the same way on every face
// that shares them, so it stays closed: a boulder.
engine::MeshRef boulder(int segments, int rings, const std::string& name) {
    engine::MeshBuilder b;
    b.setTransform({0.0f, 0.35f, 0.0f}, glm::quat(1, 0, 0, 0), {1.0f, 0.7f, 0.85f})
        .sphere(0.5f, segments, rings, true);
    engine::MeshRef m = b.build(name);
    for (glm::vec3& p : m->positions) {
        // Depends on the position alone, so copies of a corner held by different faces move
        // together and no crack opens.
        const float k = std::sin(p.x * 23.0f + p.z * 17.0f) * std::cos(p.y * 29.0f + p.x * 7.0f);
        // Scales by 0.82 to 1.18 about the origin, not the ball's middle, so a point at height 0
        // stays on the ground.
        p *= 1.0f + 0.18f * k;
    }
    // The moved corners leave the sphere's normals stale, so each triangle gets a new one, written
    // to its three vertices. That stays flat only while triangles do not share vertices; with
    // shared ones the last would win.
    for (std::size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        const glm::vec3 a = m->positions[m->indices[i]], c = m->positions[m->indices[i + 1]],
                        d = m->positions[m->indices[i + 2]];
        glm::vec3 n = glm::cross(c - a, d - a);
        // A triangle without area has a zero cross product, and normalizing that would give NaN.
        if (glm::length(n) > 0.0f) n = glm::normalize(n);
        // Turns the normal away from a point inside the rock, so the result does not depend on the
        // triangle's winding.
        if (glm::dot(n, (a + c + d) / 3.0f - glm::vec3(0.0f, 0.25f, 0.0f)) < 0.0f) n = -n;
        for (int k = 0; k < 3; ++k) m->normals[m->indices[i + static_cast<std::size_t>(k)]] = n;
    }
    m->colors.assign(m->positions.size(), kRock);
    return m;
}

engine::MeshRef make(Shape shape) {
    engine::Mesh mesh;
    engine::MeshBuilder b;
    switch (shape) {
        case Shape::Broadleaf:
            b.setTransform({0.0f, 0.2f, 0.0f}).cylinder(0.045f, 0.03f, 0.4f, 5, false, true);
            add(mesh, b, kBark);
            // The crown starts at 0.62 - 0.3 = 0.32, below the trunk's top at 0.4, so the two
            // overlap.
            b.setTransform({0.0f, 0.62f, 0.0f}).sphere(0.3f, 6, 4, true);
            b.setTransform({0.16f, 0.72f, 0.06f}).sphere(0.18f, 5, 3, true);
            add(mesh, b, kLeaves);
            return finish(std::move(mesh), "Broadleaf");
        case Shape::Fir:
        case Shape::SnowPine: {
            b.setTransform({0.0f, 0.1f, 0.0f}).cylinder(0.04f, 0.03f, 0.2f, 4, false, true);
            add(mesh, b, kBark);
            const glm::vec4 boughs = shape == Shape::Fir ? kFir : kPine;
            b.setTransform({0.0f, 0.4f, 0.0f}).cylinder(0.3f, 0.0f, 0.55f, 6, true, true);
            b.setTransform({0.0f, 0.72f, 0.0f}, glm::angleAxis(0.5f, glm::vec3(0, 1, 0)))
                .cylinder(0.2f, 0.0f, 0.45f, 6, false, true);
            add(mesh, b, boughs);
            if (shape == Shape::SnowPine) {
                // The same half-radian turn as the upper cone lines up their six sides. The cap's
                // rim is at height 0.8, where the boughs are about 0.064 wide in radius, so its
                // 0.09 lies outside them.
                b.setTransform({0.0f, 0.88f, 0.0f}, glm::angleAxis(0.5f, glm::vec3(0, 1, 0)))
                    .cylinder(0.09f, 0.0f, 0.16f, 6, false, true);
                add(mesh, b, kSnow);
            }
            return finish(std::move(mesh), shape == Shape::Fir ? "Fir" : "SnowPine");
        }
        case Shape::Bush:
            b.setTransform({0.0f, 0.3f, 0.0f}, glm::quat(1, 0, 0, 0), {1.0f, 0.6f, 1.0f})
                .sphere(0.5f, 5, 3, true);
            add(mesh, b, kScrub);
            return finish(std::move(mesh), "Bush");
        case Shape::Rock:
            return boulder(7, 4, "Rock");
        case Shape::Cactus:
            b.setTransform({0.0f, 0.5f, 0.0f}).cylinder(0.07f, 0.06f, 1.0f, 6, true, true);
            b.setTransform({0.15f, 0.55f, 0.0f}).cylinder(0.05f, 0.045f, 0.35f, 5, true, true);
            b.setTransform({-0.14f, 0.45f, 0.0f}).cylinder(0.05f, 0.045f, 0.28f, 5, true, true);
            // A quarter turn about z lays this piece along x, from the trunk's axis to 0.16, where
            // it meets the foot of the right arm.
            b.setTransform({0.08f, 0.38f, 0.0f}, glm::angleAxis(1.5708f, glm::vec3(0, 0, 1)))
                .cylinder(0.045f, 0.045f, 0.16f, 5, false, true);
            b.setTransform({-0.07f, 0.3f, 0.0f}, glm::angleAxis(1.5708f, glm::vec3(0, 0, 1)))
                .cylinder(0.045f, 0.045f, 0.14f, 5, false, true);
            add(mesh, b, kCactus);
            return finish(std::move(mesh), "Cactus");
        case Shape::House:
        case Shape::Barn: {
            const bool barn = shape == Shape::Barn;
            const glm::vec3 size = barn ? glm::vec3(14, 8, 20) : glm::vec3(10, 6, 12);
            b.setTransform({0.0f, size.y * 0.5f, 0.0f}).box(size);
            add(mesh, b,
                barn ? glm::vec4(0.62f, 0.2f, 0.16f, 1) : glm::vec4(0.92f, 0.9f, 0.84f, 1));
            // A house 10 wide gets a roof 4 high, from 6 to 10, with eaves 0.5 out on each side.
            const float rise = size.x * 0.4f;
            b.setTransform({0.0f, size.y + rise * 0.5f, 0.0f})
                .taperedBox({size.x + 1.0f, rise, size.z + 1.0f}, {0.02f, 1.0f});
            add(mesh, b,
                barn ? glm::vec4(0.45f, 0.45f, 0.47f, 1) : glm::vec4(0.66f, 0.24f, 0.18f, 1));
            return finish(std::move(mesh), barn ? "Barn" : "House");
        }
        case Shape::Block:
        case Shape::Tower: {
            const bool tower = shape == Shape::Tower;
            const glm::vec3 size = tower ? glm::vec3(26, 70, 26) : glm::vec3(36, 24, 36);
            looks::tiledBox(b, size, {12.0f, 28.0f}, {0.0f, size.y * 0.5f, 0.0f});
            add(mesh, b, glm::vec4(1.0f));
            // The roof: a plant room, in the facade's colour (the window texture's wall).
            b.setTransform({0.0f, size.y + 2.0f, 0.0f}).box({size.x * 0.5f, 4.0f, size.z * 0.5f});
            add(mesh, b, glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
            // Pins the plant room's texture coordinates to one spot. The last 24 are its own, four
            // for each of six faces, so it must stay the last part added.
            for (std::size_t i = mesh.uvs.size() - 24; i < mesh.uvs.size(); ++i)
                mesh.uvs[i] = glm::vec2(0.02f);
            return finish(std::move(mesh), tower ? "Tower" : "Block");
        }
    }
    return nullptr;
}

engine::MeshRef makeFar(Shape shape) {
    engine::Mesh mesh;
    engine::MeshBuilder b;
    switch (shape) {
        case Shape::Broadleaf:
            // No trunk here: the crown alone spans about 0.25 to 0.95, near the top of the
            // detailed tree.
            b.setTransform({0.0f, 0.6f, 0.0f}, glm::quat(1, 0, 0, 0), {1.0f, 1.1f, 1.0f})
                .sphere(0.32f, 4, 2, false);
            add(mesh, b, kLeaves);
            return finish(std::move(mesh), "BroadleafFar");
        case Shape::Fir:
        case Shape::SnowPine:
            // Both conifers share this cone and differ only in colour; the snow is left out.
            b.setTransform({0.0f, 0.5f, 0.0f}).cylinder(0.3f, 0.0f, 1.0f, 4, false, false);
            add(mesh, b, shape == Shape::Fir ? kFir : kPine);
            return finish(std::move(mesh), "PineFar");
        case Shape::Bush:
            b.setTransform({0.0f, 0.25f, 0.0f}).cylinder(0.5f, 0.0f, 0.5f, 4, false, false);
            add(mesh, b, kScrub);
            return finish(std::move(mesh), "BushFar");
        case Shape::Rock:
            return boulder(4, 2, "RockFar");
        case Shape::Cactus:
            b.setTransform({0.0f, 0.5f, 0.0f}).cylinder(0.08f, 0.06f, 1.0f, 3, false, false);
            add(mesh, b, kCactus);
            return finish(std::move(mesh), "CactusFar");
        default:
            // Callers asking for a building's far mesh must be ready for null.
            return nullptr;  // buildings keep their one form: few faces already
    }
}

}  // namespace

engine::MeshRef meshOf(Shape shape) {
    return looks::sharedMesh("Scenery" + std::to_string(static_cast<int>(shape)),
                             [shape] { return make(shape); });
}

engine::MeshRef farMeshOf(Shape shape) {
    // The prefix keeps the far key apart from the near one: a bush is Scenery3 and SceneryFar3.
    return looks::sharedMesh("SceneryFar" + std::to_string(static_cast<int>(shape)),
                             [shape] { return makeFar(shape); });
}

// Must name the same shapes that make builds with tiledBox, as their texture coordinates are laid
// out for the facade.
bool hasWindows(Shape shape) {
    return shape == Shape::Block || shape == Shape::Tower;
}

}  // namespace content::scenery
