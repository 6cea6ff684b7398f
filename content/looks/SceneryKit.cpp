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
    const engine::MeshRef m = part.build("part");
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
const glm::vec4 kSandstone{0.66f, 0.45f, 0.3f, 1.0f};
const glm::vec4 kCactus{0.3f, 0.48f, 0.26f, 1.0f};

// A faceted ball whose corners are pushed in and out a little, the same way on every face
// that shares them, so it stays closed: a boulder.
engine::MeshRef boulder(int segments, int rings, const std::string& name, glm::vec4 colour) {
    engine::MeshBuilder b;
    b.setTransform({0.0f, 0.35f, 0.0f}, glm::quat(1, 0, 0, 0), {1.0f, 0.7f, 0.85f})
        .sphere(0.5f, segments, rings, true);
    engine::MeshRef m = b.build(name);
    for (glm::vec3& p : m->positions) {
        const float k = std::sin(p.x * 23.0f + p.z * 17.0f) * std::cos(p.y * 29.0f + p.x * 7.0f);
        p *= 1.0f + 0.18f * k;
    }
    for (std::size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        const glm::vec3 a = m->positions[m->indices[i]], c = m->positions[m->indices[i + 1]],
                        d = m->positions[m->indices[i + 2]];
        glm::vec3 n = glm::cross(c - a, d - a);
        if (glm::length(n) > 0.0f) n = glm::normalize(n);
        if (glm::dot(n, (a + c + d) / 3.0f - glm::vec3(0.0f, 0.25f, 0.0f)) < 0.0f) n = -n;
        for (int k = 0; k < 3; ++k) m->normals[m->indices[i + static_cast<std::size_t>(k)]] = n;
    }
    m->colors.assign(m->positions.size(), colour);
    return m;
}

engine::MeshRef make(Shape shape) {
    engine::Mesh mesh;
    engine::MeshBuilder b;
    switch (shape) {
        case Shape::Broadleaf:
            b.setTransform({0.0f, 0.2f, 0.0f}).cylinder(0.045f, 0.03f, 0.4f, 4, false, true);
            add(mesh, b, kBark);
            b.setTransform({0.0f, 0.64f, 0.0f}, glm::quat(1, 0, 0, 0), {1.0f, 1.1f, 1.0f})
                .sphere(0.32f, 6, 3, true);
            add(mesh, b, kLeaves);
            return finish(std::move(mesh), "Broadleaf");
        case Shape::Fir:
        case Shape::SnowPine: {
            b.setTransform({0.0f, 0.1f, 0.0f}).cylinder(0.04f, 0.03f, 0.2f, 3, false, true);
            add(mesh, b, kBark);
            const glm::vec4 boughs = shape == Shape::Fir ? kFir : kPine;
            b.setTransform({0.0f, 0.4f, 0.0f}).cylinder(0.3f, 0.0f, 0.55f, 5, false, true);
            b.setTransform({0.0f, 0.72f, 0.0f}, glm::angleAxis(0.6f, glm::vec3(0, 1, 0)))
                .cylinder(0.2f, 0.0f, 0.45f, 5, false, true);
            add(mesh, b, boughs);
            if (shape == Shape::SnowPine) {
                b.setTransform({0.0f, 0.88f, 0.0f}, glm::angleAxis(0.6f, glm::vec3(0, 1, 0)))
                    .cylinder(0.09f, 0.0f, 0.16f, 5, false, true);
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
            return boulder(7, 4, "Rock", kRock);
        case Shape::Sandstone:
            return boulder(7, 4, "Sandstone", kSandstone);
        case Shape::Cactus:
            b.setTransform({0.0f, 0.5f, 0.0f}).cylinder(0.07f, 0.06f, 1.0f, 6, true, true);
            b.setTransform({0.15f, 0.55f, 0.0f}).cylinder(0.05f, 0.045f, 0.35f, 5, true, true);
            b.setTransform({-0.14f, 0.45f, 0.0f}).cylinder(0.05f, 0.045f, 0.28f, 5, true, true);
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
            for (std::size_t i = mesh.uvs.size() - 24; i < mesh.uvs.size(); ++i)
                mesh.uvs[i] = glm::vec2(0.02f);
            return finish(std::move(mesh), tower ? "Tower" : "Block");
        }
    }
    return nullptr;
}

// A pyramid of `sides` faces from a ring of `radius` at `base` up to an apex at `top`, with
// `under` a point below the ring making a second pyramid underneath (a bipyramid) when it is
// below the ring: the fewest faces that still read as a tree or a bush from afar.
void spire(engine::Mesh& into, int sides, float radius, float base, float top, float under,
           glm::vec4 colour) {
    engine::MeshBuilder b;
    const glm::vec3 apex(0.0f, top, 0.0f), foot(0.0f, under, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0(radius * std::cos(a0), base, radius * std::sin(a0));
        const glm::vec3 p1(radius * std::cos(a1), base, radius * std::sin(a1));
        const glm::vec3 mid = (p0 + p1) * 0.5f;
        looks::facetFacing(b, p0, p1, apex, glm::vec3(mid.x, 0.3f, mid.z));
        if (under < base) looks::facetFacing(b, p0, p1, foot, glm::vec3(mid.x, -0.3f, mid.z));
    }
    add(into, b, colour);
}

engine::MeshRef makeFar(Shape shape) {
    engine::Mesh mesh;
    switch (shape) {
        case Shape::Broadleaf:
            spire(mesh, 3, 0.34f, 0.6f, 0.95f, 0.25f, kLeaves);
            return finish(std::move(mesh), "BroadleafFar");
        case Shape::Fir:
        case Shape::SnowPine:
            spire(mesh, 3, 0.3f, 0.15f, 1.0f, 0.15f, shape == Shape::Fir ? kFir : kPine);
            return finish(std::move(mesh), "PineFar");
        case Shape::Bush:
            spire(mesh, 3, 0.5f, 0.0f, 0.55f, 0.0f, kScrub);
            return finish(std::move(mesh), "BushFar");
        case Shape::Rock:
        case Shape::Sandstone:
            spire(mesh, 4, 0.5f, 0.0f, 0.75f, 0.0f, shape == Shape::Rock ? kRock : kSandstone);
            return finish(std::move(mesh), shape == Shape::Rock ? "RockFar" : "SandstoneFar");
        case Shape::Cactus:
            spire(mesh, 3, 0.08f, 0.0f, 1.0f, 0.0f, kCactus);
            return finish(std::move(mesh), "CactusFar");
        default:
            return nullptr;  // buildings keep their one form: few faces already
    }
}

}  // namespace

engine::MeshRef meshOf(Shape shape) {
    return looks::sharedMesh("Scenery" + std::to_string(static_cast<int>(shape)),
                             [shape] { return make(shape); });
}

engine::MeshRef farMeshOf(Shape shape) {
    return looks::sharedMesh("SceneryFar" + std::to_string(static_cast<int>(shape)),
                             [shape] { return makeFar(shape); });
}

bool hasWindows(Shape shape) {
    return shape == Shape::Block || shape == Shape::Tower;
}

}  // namespace content::scenery
