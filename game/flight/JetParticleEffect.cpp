/*
 * Scales an exhaust particle system with the throttle. start records the system's original values,
 * and update recomputes from those each frame, so the scaling never compounds.
 */
#include "game/flight/JetParticleEffect.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace game {

void JetParticleEffect::inspect(engine::Inspector<JetParticleEffect>& t) {
    t.field("minColour", &JetParticleEffect::minColour);
}

void JetParticleEffect::start() {
    m_Jet = gameObject().getComponentInParent<AeroplaneController>();
    if (!m_Jet) {
        engine::Log::error(" AeroplaneContoller not found in object hierarchy");
        // Leaves m_System unset as well, so update returns early every frame.
        return;
    }
    m_System = getComponent<engine::ParticleSystem>();
    if (const engine::ParticleSystem* system = m_System.get()) {
        m_OriginalLifetime = system->startLifetime;
        m_OriginalStartSize = system->startSize;
        m_OriginalStartColor = system->startColor;
    }
}

void JetParticleEffect::update() {
    const AeroplaneController* jet = m_Jet.get();
    engine::ParticleSystem* system = m_System.get();
    if (!jet || !system) return;
    const float t = std::clamp(jet->Throttle(), 0.0f, 1.0f);
    system->startLifetime = m_OriginalLifetime * t;
    // Size keeps a floor of 30 percent: at throttle 0.5 it is 0.3 + 0.35 = 0.65 of the original,
    // while lifetime falls to half.
    system->startSize = m_OriginalStartSize * 0.3f + (m_OriginalStartSize * 0.7f) * t;
    system->startColor = minColour + (m_OriginalStartColor - minColour) * t;
}

}  // namespace game
