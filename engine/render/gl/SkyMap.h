#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/render/gl/GlResources.h"

namespace engine::gl {

// How the sky reads (see SceneRenderer's SkyLook).
struct SkyLook {
    glm::vec3 zenith{0.3f, 0.55f, 0.9f};
    glm::vec3 horizon{0.75f, 0.85f, 0.95f};
    glm::vec3 ground{0.35f, 0.34f, 0.3f};
    float cloudCover = 0.25f;
    float haze = 0.0f;
    float stars = 0.0f;
    bool operator==(const SkyLook&) const = default;
};

// The sky, drawn into a small picture of the whole sky (`kSize` pixels a side; directions
// mapped stereographically from the zenith, so the horizon is a circle and the ground below it
// a ring round that) only when it changes: its look, the sun or the fog, or, while it has
// clouds, every `kCloudPeriod` seconds as they drift. The world's sky is then a dome round the
// camera whose vertices know where they lie in that picture: one plain texture lookup a
// pixel instead of the whole sky's work.
class SkyMap {
  public:
    static constexpr int kSize = 256;
    static constexpr float kCloudPeriod = 2.0f;
    // How far from the centre the picture reaches, in the stereographic plane: a little below
    // the horizon (1 is the horizon; the dome's lower part takes the picture's edge).
    static constexpr float kReach = 1.5f;

    SkyMap() = default;
    ~SkyMap();
    SkyMap(const SkyMap&) = delete;
    SkyMap& operator=(const SkyMap&) = delete;

    bool init(std::string* error);
    // Draws the faces again if they are out of date; leaves the framebuffer and viewport to
    // the caller to restore.
    void update(const SkyLook& look, glm::vec3 sunDirection, glm::vec3 sunColor, glm::vec4 fog,
                float time, TextureCache& textures);
    // Draws the dome round the camera, behind everything drawn so far.
    void draw(const glm::mat4& viewProjection, glm::vec3 cameraPosition, float farClip);
    GLuint texture() const { return map_; }
    int redraws() const { return redraws_; }

  private:
    Program program_, domeProgram_;
    GLuint map_ = 0, framebuffer_ = 0, emptyVao_ = 0;
    GLuint domeVao_ = 0, domeVbo_ = 0, domeIbo_ = 0;
    GLsizei domeIndices_ = 0;
    TextureRef cloudNoise_;
    bool drawn_ = false;
    SkyLook look_;
    glm::vec3 sunDirection_{0.0f}, sunColor_{0.0f};
    glm::vec4 fog_{0.0f};
    float drawnAt_ = 0.0f;
    int redraws_ = 0;
};

SkyLook skyLookOf(const Material* sky, glm::vec4 background);

}  // namespace engine::gl
