/*
 * Creates two looping sources and drives their pitch and volume from the plane's state. awake()
 * has to look up the controller and the rigid body and add both sources before it calls update(),
 * because update() returns early if any of those four handles is empty. The getters read the
 * values back from the sources, so they report what was last set.
 */
#include "game/flight/AeroplaneAudio.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

namespace {

// t is not limited here; update() passes a power share already clamped to 0 to 1.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// A looping source on the plane that waits to be started.
engine::AudioSource& addLoop(engine::GameObject& go, const engine::ClipRef& clip, float minDistance,
                             float maxDistance, float doppler) {
    auto& source = go.addComponent<engine::AudioSource>();
    // The source must not start by itself, because awake() sets its pitch and volume before
    // calling play().
    source.playOnAwake = false;
    source.loop = true;
    source.clip = clip;
    source.spatialBlend = 1.0f;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.dopplerLevel = doppler;
    return source;
}

}  // namespace

void AeroplaneAudio::inspect(engine::Inspector<AeroplaneAudio>& t) {
    using A = AeroplaneAudio;
    t.field("m_EngineSound", &A::m_EngineSound)
        .field("m_WindSound", &A::m_WindSound)
        .field("m_EngineMinThrottlePitch", &A::m_EngineMinThrottlePitch)
        .field("m_EngineMaxThrottlePitch", &A::m_EngineMaxThrottlePitch)
        .field("m_EngineFwdSpeedMultiplier", &A::m_EngineFwdSpeedMultiplier)
        .field("m_WindBasePitch", &A::m_WindBasePitch)
        .field("m_WindSpeedPitchFactor", &A::m_WindSpeedPitchFactor)
        .field("m_WindMaxSpeedVolume", &A::m_WindMaxSpeedVolume)
        .property("enginePitch", &A::enginePitch)
        .property("engineVolume", &A::engineVolume)
        .property("windPitch", &A::windPitch)
        .property("windVolume", &A::windVolume);
}

float AeroplaneAudio::enginePitch() const {
    return m_EngineSoundSource ? m_EngineSoundSource->pitch : 0.0f;
}
float AeroplaneAudio::engineVolume() const {
    return m_EngineSoundSource ? m_EngineSoundSource->volume : 0.0f;
}
float AeroplaneAudio::windPitch() const {
    return m_WindSoundSource ? m_WindSoundSource->pitch : 0.0f;
}
float AeroplaneAudio::windVolume() const {
    return m_WindSoundSource ? m_WindSoundSource->volume : 0.0f;
}

void AeroplaneAudio::awake() {
    m_Plane = getComponent<AeroplaneController>();
    m_Rigidbody = getComponent<engine::Rigidbody>();
    const AdvancedSetttings& s = m_AdvancedSetttings;
    m_EngineSoundSource = addLoop(gameObject(), m_EngineSound, s.engineMinDistance,
                                  s.engineMaxDistance, s.engineDopplerLevel);
    m_WindSoundSource = addLoop(gameObject(), m_WindSound, s.windMinDistance, s.windMaxDistance,
                                s.windDopplerLevel);
    // Runs one update by hand so that both sources start with values that match the plane, not
    // with their defaults.
    update();
    m_EngineSoundSource->play();
    m_WindSoundSource->play();
}

void AeroplaneAudio::update() {
    const AeroplaneController* plane = m_Plane.get();
    const engine::Rigidbody* body = m_Rigidbody.get();
    engine::AudioSource* engineSound = m_EngineSoundSource.get();
    engine::AudioSource* windSound = m_WindSoundSource.get();
    if (!plane || !body || !engineSound || !windSound) return;

    const float maxPower = plane->MaxEnginePower();
    // A maximum of zero counts as no power, which avoids a division by zero.
    const float power =
        maxPower != 0.0f ? std::clamp(plane->EnginePower() / maxPower, 0.0f, 1.0f) : 0.0f;
    // With the defaults, half power at a forward speed of 100 gives 1.2 from the throttle range
    // plus 0.2 from speed, a pitch of 1.4.
    engineSound->pitch = lerp(m_EngineMinThrottlePitch, m_EngineMaxThrottlePitch, power) +
                         plane->ForwardSpeed() * m_EngineFwdSpeedMultiplier;

    const float speed = glm::length(body->velocity());
    // Airspeed as a share of the loudest speed: 50 out of 100 gives 0.5, and the wind volume is
    // then 0.5 * 0.5 = 0.25. A limit of zero mutes both sounds instead of dividing by it.
    const float loudness =
        m_WindMaxSpeedVolume != 0.0f ? std::clamp(speed / m_WindMaxSpeedVolume, 0.0f, 1.0f) : 0.0f;
    // The engine's volume follows the airspeed, not the power.
    engineSound->volume = loudness * m_AdvancedSetttings.windMasterVolume * 2.0f;
    // The pitch uses the unclamped speed, so it keeps rising after the volume has reached its
    // limit: at 150 the pitch is 0.2 + 0.6 = 0.8, while the volume stays at 0.5.
    windSound->pitch = m_WindBasePitch + speed * m_WindSpeedPitchFactor;
    windSound->volume = loudness * m_AdvancedSetttings.windMasterVolume;
}

}  // namespace game
