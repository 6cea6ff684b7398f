#pragma once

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

// The sky, drawn into a small cube map (`kFaceSize` pixels a face) only when it changes: its
// look, the sun or the fog, or, while it has clouds, every `kCloudPeriod` seconds as they
// drift. The world's sky pass then costs one lookup a pixel instead of the whole sky's work.
class SkyCube {
  public:
    static constexpr int kFaceSize = 128;
    static constexpr float kCloudPeriod = 2.0f;

    SkyCube() = default;
    ~SkyCube();
    SkyCube(const SkyCube&) = delete;
    SkyCube& operator=(const SkyCube&) = delete;

    bool init(std::string* error);
    // Draws the faces again if they are out of date; leaves the framebuffer and viewport to
    // the caller to restore.
    void update(const SkyLook& look, glm::vec3 sunDirection, glm::vec3 sunColor, glm::vec4 fog,
                float time, TextureCache& textures);
    GLuint texture() const { return cube_; }
    int redraws() const { return redraws_; }

  private:
    Program program_;
    GLuint cube_ = 0, framebuffer_ = 0, emptyVao_ = 0;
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
