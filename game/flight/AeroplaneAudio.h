#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Rigidbody.h"
#include "game/flight/AeroplaneController.h"

namespace game {

// The plane's engine and wind sound. When it is created it adds two looping sound sources to its
// object (the engine and the wind, positioned on the plane with their own distances and Doppler
// levels), sets them once and starts them. Every frame the engine's pitch follows the engine
// power and the forward speed; its volume, and the wind's pitch and volume, follow the airspeed
// (the length of the rigid body's velocity), so a plane standing still with full power is
// silent. It reads the flight model on its own object and writes no flight state.
class AeroplaneAudio : public engine::Script<AeroplaneAudio> {
  public:
    static constexpr std::string_view typeName = "AeroplaneAudio";
    static void inspect(engine::Inspector<AeroplaneAudio>& t);

    // (scene) Distances, Doppler levels and loudness of the two sources.
    struct AdvancedSetttings {
        float engineMinDistance = 50.0f;
        float engineMaxDistance = 1000.0f;
        float engineDopplerLevel = 1.0f;
        float engineMasterVolume = 0.5f;
        float windMinDistance = 10.0f;
        float windMaxDistance = 100.0f;
        float windDopplerLevel = 1.0f;
        float windMasterVolume = 0.5f;
    };

    engine::ClipRef m_EngineSound;  // (scene)
    engine::ClipRef m_WindSound;    // (scene)
    float m_EngineMinThrottlePitch = 0.4f;
    float m_EngineMaxThrottlePitch = 2.0f;
    float m_EngineFwdSpeedMultiplier = 0.002f;
    float m_WindBasePitch = 0.2f;
    float m_WindSpeedPitchFactor = 0.004f;
    float m_WindMaxSpeedVolume = 100.0f;  // the airspeed at which both sounds are loudest
    AdvancedSetttings m_AdvancedSetttings;

    // The two sources it made (empty before it was created).
    engine::AudioSource* engineSource() const { return m_EngineSoundSource.get(); }
    engine::AudioSource* windSource() const { return m_WindSoundSource.get(); }
    // What they play now, for the driver (0 before it was created).
    float enginePitch() const;
    float engineVolume() const;
    float windPitch() const;
    float windVolume() const;

    void awake() override;
    void update() override;

  private:
    engine::Handle<engine::AudioSource> m_EngineSoundSource;
    engine::Handle<engine::AudioSource> m_WindSoundSource;
    engine::Handle<AeroplaneController> m_Plane;
    engine::Handle<engine::Rigidbody> m_Rigidbody;
};

}  // namespace game
