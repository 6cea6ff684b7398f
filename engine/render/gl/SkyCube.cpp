/*
 * Turns a sky material into a set of colours and amounts, and paints that sky into the six faces
 * of a cube map. The look from skyLookOf is handed to update, which compares it and the sun, fog
 * and time with what was last drawn and returns early when nothing relevant changed. init has to
 * succeed before update, and both need a current GL context. A redraw leaves the cube's
 * framebuffer and viewport set, so the caller must bind its own target afterwards.
 */
#include "engine/render/gl/SkyCube.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/gl/SceneShaders.h"

namespace engine::gl {

namespace {

// The outputs are reset first, so each branch sets only what differs from a calm sky. Names are
// compared exactly, including case.
float cloudCoverFor(const std::string& pattern, float& haze, float& stars, float& darken) {
    haze = 0.0f;
    stars = 0.0f;
    darken = 1.0f;
    if (pattern == "clear") return 0.0f;
    if (pattern == "clouds") return 0.5f;
    if (pattern == "overcast") return 0.85f;
    if (pattern == "storm") {
        darken = 0.55f;
        return 0.97f;
    }
    if (pattern == "night") {
        stars = 1.0f;
        return 0.1f;
    }
    if (pattern == "dust" || pattern == "haze") {
        haze = 0.8f;
        return 0.05f;
    }
    if (pattern == "sunset") return 0.3f;
    // Unrecognised patterns also end here, with a light cover.
    return 0.25f;
}

// Each face's right, up and outward directions (columns), as OpenGL lays out a cube map's
// faces: a pixel at (x, y) of the face (-1..1) looks along right * x + up * y + outward.
glm::mat3 faceBasis(int face) {
    // Right and up are not the viewer's: on the +x face, right is -z and up is -y, so the pixel
    // (1, 0) looks along (1, 0, -1). Changing a sign here mirrors or flips that face and breaks
    // the seams.
    switch (face) {
        case 0:
            return {glm::vec3(0, 0, -1), glm::vec3(0, -1, 0), glm::vec3(1, 0, 0)};
        case 1:
            return {glm::vec3(0, 0, 1), glm::vec3(0, -1, 0), glm::vec3(-1, 0, 0)};
        case 2:
            return {glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)};
        case 3:
            return {glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, -1, 0)};
        case 4:
            return {glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, 0, 1)};
        default:
            return {glm::vec3(-1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, 0, -1)};
    }
}

}  // namespace

SkyLook skyLookOf(const Material* sky, glm::vec4 background) {
    SkyLook look;
    float darken = 1.0f;
    if (!sky) {
        look.zenith = glm::vec3(background);
        // With no second colour to read, the horizon is the zenith paled towards white: black
        // gives a grey of 0.55.
        look.horizon = glm::mix(glm::vec3(background), glm::vec3(1.0f), 0.55f);
    } else if (const TextureRef t = sky->mainTexture()) {
        const glm::vec3 tint(sky->color);
        look.zenith = glm::vec3(t->color) * tint;
        look.horizon = glm::vec3(t->secondColor) * tint;
        look.cloudCover = cloudCoverFor(t->pattern, look.haze, look.stars, darken);
    } else {
        look.zenith = glm::vec3(sky->color);
        look.horizon = glm::mix(glm::vec3(sky->color), glm::vec3(1.0f), 0.5f);
    }
    // Darkening comes before the ground mix, so the ground picks up the darkened horizon. In a
    // storm a white horizon falls to 0.55, and the ground's red becomes 0.35 * 0.55 + 0.65 * 0.36,
    // about 0.43.
    look.zenith *= darken;
    look.horizon *= darken;
    look.ground = glm::mix(look.horizon, glm::vec3(0.36f, 0.34f, 0.3f), 0.65f);
    return look;
}

// Deleting GL objects needs their context to be current, so destroy this before the context goes.
SkyCube::~SkyCube() {
    if (cube_) glDeleteTextures(1, &cube_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool SkyCube::init(std::string* error) {
    // The build is the only step that reports failure, and it runs before the GL objects below are
    // created.
    if (!program_.build(shaders::skyFaceVertex, shaders::skyFaceFragment, error)) return false;
    glUseProgram(program_.id());
    // A sampler's unit is stored in the program, so setting it once is enough; it must match the
    // GL_TEXTURE0 used in update.
    glUniform1i(program_.uniform("uClouds"), 0);
    glUseProgram(0);
    glGenVertexArrays(1, &emptyVao_);
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &cube_);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
    for (int face = 0; face < 6; ++face)
        glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8,
                     kFaceSize, kFaceSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    // This is context-wide state; it lets filtering blend across face edges, which would otherwise
    // show as lines.
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);

    // Only a description is filled in here; the texture cache supplies the GL texture in update.
    // The sky shader reads just its red channel, hence black to white.
    cloudNoise_ = std::make_shared<Texture>();
    cloudNoise_->name = "sky clouds";
    cloudNoise_->pattern = "noise";
    cloudNoise_->color = glm::vec4(0, 0, 0, 1);
    cloudNoise_->secondColor = glm::vec4(1);
    cloudNoise_->width = cloudNoise_->height = 256;
    return true;
}

void SkyCube::update(const SkyLook& look, glm::vec3 sunDirection, glm::vec3 sunColor, glm::vec4 fog,
                     float time, TextureCache& textures) {
    // Time matters only when there are clouds to move. A clock that has gone backwards also forces
    // a redraw; otherwise the clouds would stand still until it passed the old time again.
    const bool drifted =
        look.cloudCover > 0.0f && (time - drawnAt_ >= kCloudPeriod || time < drawnAt_);
    // The comparisons are exact, so a sun that turns a little each frame redraws the cube each
    // frame.
    if (drawn_ && look == look_ && sunDirection == sunDirection_ && sunColor == sunColor_ &&
        fog == fog_ && !drifted)
        return;
    drawn_ = true;
    look_ = look;
    sunDirection_ = sunDirection;
    sunColor_ = sunColor;
    fog_ = fog;
    drawnAt_ = time;
    ++redraws_;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kFaceSize, kFaceSize);
    // The triangle overwrites every pixel of a face, so neither a clear nor a depth attachment is
    // needed.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_.id());
    glUniform3fv(program_.uniform("uZenith"), 1, glm::value_ptr(look.zenith));
    glUniform3fv(program_.uniform("uHorizon"), 1, glm::value_ptr(look.horizon));
    glUniform3fv(program_.uniform("uGround"), 1, glm::value_ptr(look.ground));
    glUniform3fv(program_.uniform("uSunDirection"), 1, glm::value_ptr(sunDirection));
    glUniform3fv(program_.uniform("uSunColor"), 1, glm::value_ptr(sunColor));
    glUniform1f(program_.uniform("uCloudCover"), look.cloudCover);
    glUniform1f(program_.uniform("uHaze"), look.haze);
    glUniform1f(program_.uniform("uStars"), look.stars);
    glUniform1f(program_.uniform("uTime"), time);
    glUniform4fv(program_.uniform("uFog"), 1, glm::value_ptr(fog));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.get(cloudNoise_));
    // A core profile requires a bound vertex array even when no attributes are read.
    glBindVertexArray(emptyVao_);
    const GLint faceUniform = program_.uniform("uFace");
    for (int face = 0; face < 6; ++face) {
        // One framebuffer serves all six faces by swapping its colour attachment before each draw.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                               static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), cube_,
                               0);
        const glm::mat3 basis = faceBasis(face);
        glUniformMatrix3fv(faceUniform, 1, GL_FALSE, glm::value_ptr(basis));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    // Depth testing and culling are switched on whatever their earlier state, while blending stays
    // off.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
