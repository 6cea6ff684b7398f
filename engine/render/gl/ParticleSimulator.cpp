/*
 * Moves particles on the CPU and turns them into sprites for the renderer. Each effect has its own
 * field of particles, kept by the effect's address: step() ages, moves and drops the old ones and
 * then emits new ones, and sprites() reads the field without changing it. The look's table entry
 * steers both, so the two must treat local looks alike: their particles stay in the emitter's
 * space until sprites() applies the world matrix. sweep() has to be called now and then, as fields
 * of destroyed effects otherwise stay in the map.
 */
#include "engine/render/gl/ParticleSimulator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine::gl {

// The table is built on the first call and never changes afterwards, so the returned reference
// stays good for the rest of the run. Unknown names get the "smoke" entry, which must therefore
// exist.
const ParticleLook& particleLook(const std::string& look) {
    static const std::unordered_map<std::string, ParticleLook> looks = [] {
        std::unordered_map<std::string, ParticleLook> m;
        ParticleLook rain;
        rain.local = true;
        rain.emitsDown = true;
        rain.spread = 0.05f;
        rain.gravity = {0, -9.8f, 0};
        rain.stretch = 0.05f;
        rain.colorEnd = {1, 1, 1, 0.6f};
        m["rain"] = rain;
        ParticleLook snow;
        snow.local = true;
        snow.emitsDown = true;
        snow.spread = 0.3f;
        snow.sway = 0.8f;
        snow.drag = 0.5f;
        m["snow"] = snow;
        ParticleLook dust;
        dust.local = true;
        dust.spread = 1.2f;
        dust.sway = 1.5f;
        dust.sizeEnd = 1.6f;
        dust.drag = 0.3f;
        dust.colorEnd = {1, 1, 1, 0};
        m["dust"] = dust;
        ParticleLook smoke;
        smoke.gravity = {0, 1.5f, 0};
        smoke.drag = 0.6f;
        smoke.sway = 0.4f;
        smoke.sizeEnd = 3.0f;
        smoke.colorEnd = {0.8f, 0.8f, 0.8f, 0};
        m["smoke"] = smoke;
        ParticleLook fire;
        fire.additive = true;
        fire.gravity = {0, 4.0f, 0};
        fire.drag = 1.0f;
        fire.sizeEnd = 0.3f;
        fire.colorEnd = {1.0f, 0.25f, 0.05f, 0};
        m["fire"] = fire;
        ParticleLook sparks;
        sparks.additive = true;
        sparks.spread = 1.4f;
        sparks.gravity = {0, -9.8f, 0};
        sparks.stretch = 0.04f;
        sparks.sizeEnd = 0.6f;
        sparks.colorEnd = {1.0f, 0.4f, 0.1f, 0};
        m["sparks"] = sparks;
        ParticleLook exhaust;
        exhaust.additive = true;
        exhaust.spread = 0.12f;
        exhaust.drag = 2.0f;
        exhaust.sizeEnd = 1.8f;
        exhaust.colorEnd = {0.6f, 0.3f, 0.8f, 0};
        m["exhaust"] = exhaust;
        m["jet"] = exhaust;
        m["trail"] = exhaust;
        return m;
    }();
    auto it = looks.find(look);
    return it != looks.end() ? it->second : looks.at("smoke");
}

namespace {

// A xorshift step: a state of zero would stay zero for good, so seeds must not be zero. The low 24
// bits fit a float exactly and give 0 to 1, both ends included.
float nextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state & 0xffffff) / 16777215.0f;
}

// A direction within `spread` radians of `axis`.
glm::vec3 cone(glm::vec3 axis, float spread, std::uint32_t& rng) {
    // The helper must not be parallel to the axis, or the cross product is zero and cannot be
    // normalized. For rain the axis is (0, -1, 0), so x is taken instead of y.
    const glm::vec3 side = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, side));
    const glm::vec3 v = glm::cross(axis, u);
    // The square root spreads directions about evenly over the cone's cap; without it they would
    // crowd around the axis.
    const float angle = spread * std::sqrt(nextRandom(rng));
    const float around = 6.2831853f * nextRandom(rng);
    return glm::normalize(axis * std::cos(angle) +
                          (u * std::cos(around) + v * std::sin(around)) * std::sin(angle));
}

}  // namespace

void ParticleSimulator::step(ParticleSystem& effect, const glm::mat4& world, float dt) {
    // A new effect can be created at the address of a destroyed one. The empty owner handle shows
    // this, and the field starts again instead of passing on the old particles.
    auto [it, fresh] = fields_.try_emplace(&effect);
    Field& f = it->second;
    if (fresh || !f.owner) {
        f = Field{};
        f.owner = Handle<ParticleSystem>(effect);
        // Each field gets the next seed in turn, so results repeat when effects are first stepped
        // in the same order. The last bit is set to keep the state from being zero.
        f.random = (nextSeed_ = nextSeed_ * 1664525u + 1013904223u) | 1u;
    }
    const ParticleLook& look = particleLook(effect.look);
    const float lifetime = std::max(effect.startLifetime, 0.01f);

    // Age and move what is there.
    for (Particle& p : f.particles) {
        p.age += dt;
        p.velocity += look.gravity * dt;
        // The floor at zero keeps a long frame from turning the motion round: drag 2 with dt 0.6
        // gives 1 - 1.2, which becomes 0.
        p.velocity *= std::max(0.0f, 1.0f - look.drag * dt);
        if (look.sway > 0.0f) {
            // The seed gives each particle its own phase, so that they do not all sway together.
            const float phase = p.seed * 6.28f + p.age * 1.7f;
            p.velocity.x += std::sin(phase) * look.sway * dt;
            p.velocity.z += std::cos(phase * 0.8f) * look.sway * dt;
        }
        p.position += p.velocity * dt;
    }
    // Done before emitting, so that the places of dead particles count as room below.
    std::erase_if(f.particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emit while playing.
    if (!effect.isPlaying() || effect.emissionRate <= 0.0f) {
        // Dropping the debt means an effect that starts again does not pay out an old fraction.
        f.debt = 0.0f;
        return;
    }
    // The fraction is carried over to the next frame: 30 a second at dt 1/60 adds 0.5 each time,
    // so one particle comes out every second step.
    f.debt += effect.emissionRate * dt;
    const std::size_t room = kMaxPerEffect - std::min(kMaxPerEffect, f.particles.size());
    std::size_t emit = static_cast<std::size_t>(f.debt);
    f.debt -= static_cast<float>(emit);
    // Particles over the limit are lost, not owed, since the debt has already been paid down; a
    // full effect does not burst when room appears.
    emit = std::min(emit, room);
    // The tiny offset keeps the vector from being zero when the matrix has no extent along z.
    const glm::vec3 forward = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)) + 1e-9f);
    for (std::size_t k = 0; k < emit; ++k) {
        Particle p;
        const glm::vec3 local((nextRandom(f.random) - 0.5f) * effect.boxSize.x,
                              (nextRandom(f.random) - 0.5f) * effect.boxSize.y,
                              (nextRandom(f.random) - 0.5f) * effect.boxSize.z);
        const glm::vec3 axis =
            look.emitsDown ? glm::vec3(0, -1, 0) : (look.local ? glm::vec3(0, 0, 1) : forward);
        const glm::vec3 dir = cone(axis, look.spread, f.random);
        if (look.local) {
            p.position = local;
            p.velocity = dir * effect.startSpeed;
        } else {
            p.position = glm::vec3(world * glm::vec4(local, 1.0f));
            p.velocity = dir * effect.startSpeed;
        }
        // Spread the new particles over the frame so that a steady stream stays even.
        const float early = nextRandom(f.random) * dt;
        // Age and position are advanced by the same random part of the frame, otherwise each
        // frame's particles would leave in visible clumps.
        p.position += p.velocity * early;
        p.age = early;
        // Varies by a fifth either way: a lifetime of 2 gives 1.6 to 2.4. With the minimum above
        // it stays over zero, which the division in sprites() needs.
        p.lifetime = lifetime * (0.8f + 0.4f * nextRandom(f.random));
        p.size = effect.startSize * (0.8f + 0.4f * nextRandom(f.random));
        p.color = effect.startColor;
        p.seed = nextRandom(f.random);
        f.particles.push_back(p);
    }
}

void ParticleSimulator::sprites(const ParticleSystem& effect, const glm::mat4& world,
                                std::vector<ParticleSprite>& out) const {
    out.clear();
    auto it = fields_.find(&effect);
    if (it == fields_.end()) return;
    const ParticleLook& look = particleLook(effect.look);
    for (const Particle& p : it->second.particles) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Fade in over the first tenth of the life; the end colour's alpha takes the rest.
        const float fadeIn = std::min(1.0f, t * 10.0f);
        // The factor runs from 1 to colorEnd over the life. Smoke at t = 0.5 has its colour times
        // 0.9 and its alpha times 0.5.
        glm::vec4 color = p.color * (glm::vec4(1.0f) + (look.colorEnd - glm::vec4(1.0f)) * t);
        color.a *= fadeIn;
        ParticleSprite s;
        s.size = p.size * (1.0f + (look.sizeEnd - 1.0f) * t);
        s.color = color;
        s.pad = 0.0f;
        if (look.local) {
            s.position = glm::vec3(world * glm::vec4(p.position, 1.0f));
            // The zero w leaves out the emitter's translation, as a velocity is a direction and
            // not a place.
            s.streak = glm::vec3(world * glm::vec4(p.velocity, 0.0f)) * look.stretch;
        } else {
            s.position = p.position;
            s.streak = p.velocity * look.stretch;
        }
        out.push_back(s);
    }
}

std::size_t ParticleSimulator::count(const ParticleSystem& effect) const {
    auto it = fields_.find(&effect);
    return it == fields_.end() ? 0 : it->second.particles.size();
}

void ParticleSimulator::sweep() {
    // Tests the handle and not the key, because the key may point to an effect that no longer
    // exists.
    std::erase_if(fields_, [](const auto& entry) { return !entry.second.owner; });
}

}  // namespace engine::gl
