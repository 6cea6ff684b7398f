#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Components.h"

namespace engine::gl {

// How a particle effect's `look` behaves and is drawn.
//   rain    falls fast, drawn as streaks;      snow    drifts down and sways
//   dust    drifts sideways, big and faint;     smoke   rises, grows and fades
//   fire    rises and shrinks, glowing yellow to red (additive)
//   sparks  flung out and falling, glowing streaks (additive)
//   exhaust, jet, trail   blown back along the emitter's forward axis, glowing (additive)
// Any other look behaves like smoke. Weather looks (rain, snow, dust) live in the emitter's
// own space, so that the camera they ride on keeps them around it; the others are left
// behind in the world where they were emitted.
struct ParticleLook {
    bool local = false;
    bool additive = false;
    glm::vec3 gravity{0.0f};   // m/s² in world space
    float drag = 0.0f;         // velocity lost per second, as a fraction
    float sway = 0.0f;         // sideways wander, m/s
    float sizeEnd = 1.0f;      // size at the end of life, times the start size
    float stretch = 0.0f;      // streak length in seconds of motion
    glm::vec4 colorEnd{1.0f};  // start colour times this at the end of life
    bool emitsDown = false;    // starts moving along -y instead of the emitter's forward axis
    float spread = 0.35f;      // cone half angle of the start direction, radians
};
const ParticleLook& particleLook(const std::string& look);

struct Particle {
    glm::vec3 position{};  // world space, or the emitter's space for local looks
    glm::vec3 velocity{};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    glm::vec4 color{1.0f};
    float seed = 0.0f;
};

// One camera-facing sprite to draw: world position and size, colour, streak vector.
struct ParticleSprite {
    glm::vec3 position;
    float size;
    glm::vec4 color;
    glm::vec3 streak;
    float pad;
};

// Simulates every particle effect of the scene, frame by frame, on the game clock: playing
// effects emit `emissionRate` particles a second inside their `boxSize` volume; particles
// live `startLifetime` seconds. Seeded, so runs repeat.
class ParticleSimulator {
  public:
    static constexpr std::size_t kMaxPerEffect = 4000;

    // Advances one effect by `dt` seconds with its object's world matrix this frame.
    void step(ParticleSystem& effect, const glm::mat4& world, float dt);
    // The sprites of an effect as drawn now (world space). Reuses `out`.
    void sprites(const ParticleSystem& effect, const glm::mat4& world,
                 std::vector<ParticleSprite>& out) const;
    std::size_t count(const ParticleSystem& effect) const;
    // Forgets the effects that are gone.
    void sweep();

  private:
    struct Field {
        Handle<ParticleSystem> owner;
        std::vector<Particle> particles;
        float debt = 0.0f;  // particles owed to the emission rate
        std::uint32_t random = 1;
        std::int64_t lastFrame = -1;
    };
    std::unordered_map<const ParticleSystem*, Field> fields_;
    std::uint32_t nextSeed_ = 12345;
};

}  // namespace engine::gl
