#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Components.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/ParticleSimulator.h"

namespace engine::gl {

struct SceneStats {
    int renderers = 0;  // mesh renderers in the scene that could be drawn
    int culled = 0;     // of those, outside the camera's view
    int drawCalls = 0;
    long triangles = 0;
    int particles = 0;
    bool camera = false;  // whether a camera drew the world
};

// How the sky material reads (see SkyLook): from the main texture's descriptor, the colour at
// the zenith (`color`) and at the horizon (`secondColor`), tinted by the material's colour;
// its pattern sets the weather: "clear" (no clouds), "sky", "plain" or "gradient" (a few),
// "clouds" (half cover), "overcast", "storm" (dark, full cover), "sunset", "night" (stars),
// "dust" or "haze" (a thick horizon haze). Without a texture the material's colour is the
// zenith; without a sky material, the camera's background colour is.
struct SkyLook {
    glm::vec3 zenith{0.3f, 0.55f, 0.9f};
    glm::vec3 horizon{0.75f, 0.85f, 0.95f};
    glm::vec3 ground{0.35f, 0.34f, 0.3f};
    float cloudCover = 0.25f;
    float haze = 0.0f;
    float stars = 0.0f;
};
SkyLook skyLookOf(const Material* sky, glm::vec4 background);

// Draws the world as the main camera sees it: every active mesh renderer inside the view
// (field of view, near and far clip), opaque ones sorted by material and mesh, then the sky
// behind them, then transparent and additive ones from far to near, then the particle
// effects as camera-facing sprites. One directional light (the first active one) is the sun,
// with the scene's ambient light and fog (exponential squared).
//
// Material properties that drawing reads: `color`, `_MainTex` with the main texture offset
// and scale, `_DetailAlbedoMap` (multiplies the colour, mid-grey leaves it as it is; tiled by
// the float "_DetailTiling", offset by its texture offset), `_EmissionMap` (added, times the
// float "_Emission", default 0: off), "_Glossiness" (0..1, default 0.3: the sun's highlight),
// "_Cull" (0 draws both sides, 2 the front only: the default), `blend` and `unlit`. A mesh
// renderer draws its whole mesh with its first material.
class SceneRenderer {
  public:
    bool init(std::string* error);
    // Into the bound framebuffer, `size` pixels; `dt` advances the particles.
    void render(Engine& engine, glm::ivec2 size, float dt, MeshCache& meshes,
                TextureCache& textures, SceneStats& stats);

    ParticleSimulator& particles() { return particles_; }
    const glm::mat4& viewProjection() const { return viewProjection_; }

  private:
    struct Item {
        const GpuMesh* mesh;
        const Material* material;
        glm::mat4 model;
        float distance;
    };
    struct Effect {
        ParticleSystem* effect;
        glm::mat4 world;
        float distance;
    };
    void collect(GameObject& go, const glm::mat4& parent);
    void drawItems(const std::vector<Item>& items, TextureCache& textures, SceneStats& stats);
    void drawSky(const SkyLook& sky, glm::vec3 cameraPosition, TextureCache& textures);
    void drawParticles(const glm::mat4& view, glm::vec3 cameraPosition, TextureCache& textures,
                       SceneStats& stats);

    Program meshProgram_, skyProgram_, particleProgram_;
    // Locations of the per-draw and per-material uniforms, looked up once.
    struct MeshUniforms {
        GLint model, normal, color, mainST, detailST, hasDetail, emission, unlit, gloss;
    } mesh_{};
    GLuint emptyVao_ = 0, quadVao_ = 0, quadVbo_ = 0, instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    TextureRef cloudNoise_, softDot_;
    ParticleSimulator particles_;

    // Gathered each frame; their storage is kept.
    struct Found {
        MeshRenderer* renderer;
        glm::mat4 world;
    };
    std::vector<Found> found_;
    std::vector<Effect> effects_;
    std::vector<Item> opaque_, blended_;
    std::vector<ParticleSprite> sprites_;
    Camera* camera_ = nullptr;
    glm::mat4 cameraWorld_{1.0f};
    Light* sun_ = nullptr;
    glm::mat4 sunWorld_{1.0f};
    glm::mat4 viewProjection_{1.0f};
    glm::vec4 fog_{0.0f};
    glm::vec3 sunDirection_{0, -1, 0};
    glm::vec3 sunColor_{0.0f};
    glm::vec3 ambient_{0.4f};
    glm::vec3 cameraPosition_{0.0f};
    float time_ = 0.0f;
};

}  // namespace engine::gl
