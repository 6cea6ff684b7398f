#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Components.h"
#include "game/flight/AeroplaneController.h"

namespace game {

// A jet's exhaust: the particle system on its own object burns longer, bigger and brighter with
// the throttle. When it starts it finds the flight model on the first of its object and its
// parents that carries one (logging an error when none does, and then doing nothing) and
// remembers the particles' start lifetime, size and colour. Every frame, with the throttle t
// (0 to 1): lifetime = original x t, size from 0.3 x original to the original, colour from
// `minColour` to the original.
class JetParticleEffect : public engine::Script<JetParticleEffect> {
  public:
    static constexpr std::string_view typeName = "JetParticleEffect";
    static void inspect(engine::Inspector<JetParticleEffect>& t);

    glm::vec4 minColour{1.0f};  // (scene) the exhaust's colour at idle

    void start() override;
    void update() override;

  private:
    engine::Handle<AeroplaneController> m_Jet;
    engine::Handle<engine::ParticleSystem> m_System;
    float m_OriginalLifetime = 0.0f;
    float m_OriginalStartSize = 0.0f;
    glm::vec4 m_OriginalStartColor{1.0f};
};

}  // namespace game
