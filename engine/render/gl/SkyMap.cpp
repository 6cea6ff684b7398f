/*
 * Turns a sky material into a handful of colours and amounts, paints them into one square texture,
 * and then draws that texture on a sphere round the camera. skyLookOf builds the look, update
 * compares it and the lighting with the values kept from the last painting and repaints on a
 * difference, and draw samples the result. The order is init, then update, then draw: init
 * allocates the texture without contents, so it holds nothing defined until the first update. The
 * calls change shared OpenGL state and put just part of it back.
 */
#include "engine/render/gl/SkyMap.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/gl/SceneShaders.h"

namespace engine::gl {

namespace {

// Returns the cloud cover for a pattern name and resets the three outputs first, so a branch sets
// just what differs. A name it does not know gets 0.25, the same cover as a default SkyLook.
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
    return 0.25f;
}

}  // namespace

SkyLook skyLookOf(const Material* sky, glm::vec4 background) {
    SkyLook look;
    float darken = 1.0f;
    // Without a material the background is the zenith and the horizon is 55% of the way to white:
    // a channel of 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64. Cloud cover keeps its default here and in
    // the untextured case below.
    if (!sky) {
        look.zenith = glm::vec3(background);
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
    look.zenith *= darken;
    look.horizon *= darken;
    // Taken after the darkening, so a storm's ground gets darker along with its horizon.
    look.ground = glm::mix(look.horizon, glm::vec3(0.36f, 0.34f, 0.3f), 0.65f);
    return look;
}

// Each handle is zero until init creates it, so this also works after an init that failed early. A
// context must be current while any handle is set.
SkyMap::~SkyMap() {
    if (map_) glDeleteTextures(1, &map_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (domeVao_) glDeleteVertexArrays(1, &domeVao_);
    if (domeVbo_) glDeleteBuffers(1, &domeVbo_);
    if (domeIbo_) glDeleteBuffers(1, &domeIbo_);
}

// Both programs are built before any other object is created, so a failed build returns with the
// handles still zero. Both get the same reach, because one writes the picture with it and the
// other looks directions up with it.
bool SkyMap::init(std::string* error) {
    if (!program_.build(shaders::skyMapVertex, shaders::skyMapFragment, error)) return false;
    if (!domeProgram_.build(shaders::skyVertex, shaders::skyFragment, error)) return false;
    glUseProgram(program_.id());
    glUniform1i(program_.uniform("uClouds"), 0);
    glUniform1f(program_.uniform("uReach"), kReach);
    glUseProgram(domeProgram_.id());
    glUniform1i(domeProgram_.uniform("uSky"), 0);
    glUniform1f(domeProgram_.uniform("uReach"), kReach);
    glUseProgram(0);
    glGenVertexArrays(1, &emptyVao_);
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &map_);
    glBindTexture(GL_TEXTURE_2D, map_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with just level 0 uploaded, the texture would
    // be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    // The dome: a sphere of directions, rings from the zenith to the nadir.
    constexpr int kSegments = 32, kRings = 16;
    // 17 rings of 33 points make 561 vertices. The last point of a ring repeats the first, so the
    // index pattern below needs no wrap at the seam.
    std::vector<float> directions;
    for (int r = 0; r <= kRings; ++r) {
        const float polar = 3.14159265f * static_cast<float>(r) / static_cast<float>(kRings);
        for (int s = 0; s <= kSegments; ++s) {
            const float around = 6.2831853f * static_cast<float>(s) / static_cast<float>(kSegments);
            directions.push_back(std::sin(polar) * std::cos(around));
            directions.push_back(std::cos(polar));
            directions.push_back(std::sin(polar) * std::sin(around));
        }
    }
    std::vector<std::uint32_t> indices;
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // b lies one ring below a, and the two triangles fill the square between them: 16 * 32
            // * 6 = 3072 indices. At the poles one of the two collapses to a line and draws
            // nothing.
            const auto a = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
            const auto b = a + static_cast<std::uint32_t>(kSegments + 1);
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    domeIndices_ = static_cast<GLsizei>(indices.size());
    glGenVertexArrays(1, &domeVao_);
    glGenBuffers(1, &domeVbo_);
    glGenBuffers(1, &domeIbo_);
    glBindVertexArray(domeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, domeVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(float)),
                 directions.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    // The vertex array records this binding, so it has to happen while domeVao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, domeIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);

    cloudNoise_ = std::make_shared<Texture>();
    cloudNoise_->name = "sky clouds";
    cloudNoise_->pattern = "noise";
    cloudNoise_->color = glm::vec4(0, 0, 0, 1);
    cloudNoise_->secondColor = glm::vec4(1);
    cloudNoise_->width = cloudNoise_->height = 256;
    return true;
}

void SkyMap::update(const SkyLook& look, glm::vec3 sunDirection, glm::vec3 sunColor, glm::vec4 fog,
                    float time, TextureCache& textures) {
    // Clouds age by the clock: painted at 10 s, they are due at 12 s. A clock that has gone back,
    // say to 3 s, also forces a repaint, as the difference would otherwise stay negative for a
    // long time.
    const bool drifted =
        look.cloudCover > 0.0f && (time - drawnAt_ >= kCloudPeriod || time < drawnAt_);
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
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, map_, 0);
    glViewport(0, 0, kSize, kSize);
    // Culling and depth testing are switched on again at the end, whatever they were before;
    // blending stays off for the caller.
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
    // The triangle has no vertex buffers, but a core profile still refuses to draw without a bound
    // vertex array.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

void SkyMap::draw(const glm::mat4& viewProjection, glm::vec3 cameraPosition, float farClip) {
    // With depth writes off, the dome leaves the depth buffer as it was. Writes must be turned on
    // again afterwards, since the mask also blocks depth clears.
    glDepthMask(GL_FALSE);
    // The camera is inside the sphere and sees the back of its triangles.
    glDisable(GL_CULL_FACE);
    glUseProgram(domeProgram_.id());
    glUniformMatrix4fv(domeProgram_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(domeProgram_.uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition));
    // Half the far distance keeps the dome clear of the far plane: 500 for a far clip of 1000.
    glUniform1f(domeProgram_.uniform("uRadius"), farClip * 0.5f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, map_);
    glBindVertexArray(domeVao_);
    glDrawElements(GL_TRIANGLES, domeIndices_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
