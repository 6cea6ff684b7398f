#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Components.h"
#include "engine/render/MeshInstances.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/ParticleSimulator.h"
#include "engine/render/gl/SceneShaders.h"
#include "engine/render/gl/SkyCube.h"

namespace engine::gl {

struct SceneStats {
    int renderers = 0;  // mesh renderers and instance batches in the scene that could be drawn
    int culled = 0;     // of those, outside the camera's view or beyond their draw distance
    int drawCalls = 0;
    long triangles = 0;
    long instances = 0;  // copies drawn by instance batches
    int particles = 0;
    int programs = 0;     // mesh program variants built so far
    int skyRedraws = 0;   // times the sky's cube map has been drawn
    bool camera = false;  // whether a camera drew the world
};

// Draws the world as the main camera sees it: every active mesh renderer and instance batch
// inside the view (field of view, near and far clip), opaque ones from near to far so that
// the depth test spares the pixels behind them, then the sky behind them, then transparent and
// additive ones from far to near, then the particle effects as camera-facing sprites. One
// directional light (the first active one) is the sun, with the scene's ambient light and fog
// (exponential squared), both worked out per vertex.
//
// How the sky material reads (see SkyLook): from the main texture's descriptor, the colour at
// the zenith (`color`) and at the horizon (`secondColor`), tinted by the material's colour;
// its pattern sets the weather: "clear" (no clouds), "sky", "plain" or "gradient" (a few),
// "clouds" (half cover), "overcast", "storm" (dark, full cover), "sunset", "night" (stars),
// "dust" or "haze" (a thick horizon haze). Without a texture the material's colour is the
// zenith; without a sky material, the camera's background colour is. The sky is drawn into a
// small cube map when it changes (SkyCube), and the world's sky is looked up from it.
//
// Material properties that drawing reads: `color`, `_MainTex` with the main texture offset
// and scale, `_DetailAlbedoMap` (multiplies the colour, mid-grey leaves it as it is; tiled by
// the float "_DetailTiling", offset by its texture offset), `_EmissionMap` (added, times the
// float "_Emission", default 0: off), "_Glossiness" (0..1, default 0.3: the sun's highlight),
// "_Cull" (0 draws both sides, 2 the front only: the default), `blend` and `unlit`. A mesh
// renderer draws its whole mesh with its first material. Each material is drawn by the
// program variant of what it has (see shaders::MeshFeature): a plain texture costs nothing.
class SceneRenderer {
  public:
    bool init(std::string* error);
    // Into the bound framebuffer, `size` pixels; `dt` advances the particles.
    void render(Engine& engine, glm::ivec2 size, float dt, MeshCache& meshes,
                TextureCache& textures, InstanceCache& instances, SceneStats& stats);

    ParticleSimulator& particles() { return particles_; }
    const glm::mat4& viewProjection() const { return viewProjection_; }

  private:
    // A material as drawing needs it, worked out once a frame.
    struct Look {
        unsigned features = 0;
        glm::vec4 color{1.0f};
        glm::vec4 mainST{1, 1, 0, 0};
        glm::vec4 detailST{1, 1, 0, 0};
        glm::vec3 glow{0.0f};
        float emission = 0.0f;
        float gloss = 0.3f;
        bool unlit = false;
        bool twoSided = false;
        BlendMode blend = BlendMode::Opaque;
        TextureRef main, detail, emissionMap;
    };
    struct Item {
        const GpuMesh* mesh;
        const Look* look;
        glm::mat4 model;
        float distance;
        const GpuInstances* instances;  // null for a single mesh
        int count;                      // copies to draw
    };
    struct Effect {
        ParticleSystem* effect;
        glm::mat4 world;
        float distance;
    };
    struct MeshProgram {
        Program program;
        GLint model, normal, viewProjection, color, mainST, detailST, glow, emission, unlit, gloss,
            sunDirection, sunColor, ambient, cameraPosition, fog;
        int frame = -1;  // the frame whose shared uniforms it holds
    };
    void collect(GameObject& go, const glm::mat4& parent);
    const Look* lookOf(const Material* material);
    MeshProgram* program(unsigned features, SceneStats& stats);
    void drawItems(const std::vector<Item>& items, TextureCache& textures, SceneStats& stats);
    void drawSky(TextureCache& textures, const SkyLook& sky, SceneStats& stats);
    void drawParticles(const glm::mat4& view, glm::vec3 cameraPosition, TextureCache& textures,
                       SceneStats& stats);

    std::array<std::unique_ptr<MeshProgram>, 1u << shaders::kMeshFeatureCount> programs_;
    Program skyProgram_, particleProgram_;
    SkyCube skyCube_;
    GLuint emptyVao_ = 0, quadVao_ = 0, quadVbo_ = 0, instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    TextureRef softDot_;
    ParticleSimulator particles_;
    int frame_ = 0;

    // Gathered each frame; their storage is kept.
    struct Found {
        MeshRenderer* renderer;
        MeshInstances* batch;
        glm::mat4 world;
    };
    std::vector<Found> found_;
    std::vector<Effect> effects_;
    std::vector<Item> opaque_, blended_;
    std::vector<ParticleSprite> sprites_;
    std::unordered_map<const Material*, Look> looks_;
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
