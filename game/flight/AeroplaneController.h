#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Widgets.h"

namespace game {

// The flight model of the player's plane, beside the plane's rigid body. Once per physics step
// the active input adapter hands it four control inputs and an air-brake flag through Move;
// it turns them into thrust, lift, drag and turning torques, and keeps the flight state that
// the display, the sounds and animations, the hazards and the level controller read.
//
// Roll and pitch angles are in radians. Move allocates nothing.
class AeroplaneController : public engine::Script<AeroplaneController> {
  public:
    static constexpr std::string_view typeName = "AeroplaneController";
    static void inspect(engine::Inspector<AeroplaneController>& t);

    // Tuning (the plane's object may override the defaults).
    float m_MaxEnginePower = 80.0f;  // public; rewritten at run time by the race control
    float m_Lift = 0.002f;
    float m_ZeroLiftSpeed = 300.0f;
    float m_RollEffect = 1.0f;
    float m_PitchEffect = 1.0f;
    float m_YawEffect = 0.2f;
    float m_BankedTurnEffect = 0.5f;
    float m_AerodynamicEffect = 0.02f;
    float m_AutoTurnPitch = 0.5f;
    float m_AutoRollLevel = 0.2f;
    float m_AutoPitchLevel = 0.2f;
    float m_AirBrakesEffect = 3.0f;
    float m_ThrottleChangeSpeed = 0.3f;
    float m_DragIncreaseFactor = 0.001f;

    // Flight state, written only by the controller.
    float Altitude() const { return altitude_; }
    float Throttle() const { return throttle_; }
    bool AirBrakes() const { return airBrakes_; }
    float ForwardSpeed() const { return forwardSpeed_; }
    float EnginePower() const { return enginePower_; }
    float MaxEnginePower() const { return m_MaxEnginePower; }
    float RollAngle() const { return rollAngle_; }
    float PitchAngle() const { return pitchAngle_; }
    float RollInput() const { return rollInput_; }
    float PitchInput() const { return pitchInput_; }
    float YawInput() const { return yawInput_; }
    float ThrottleInput() const { return throttleInput_; }

    // Fields added for the game.
    static inline engine::Handle<AeroplaneController> instance;
    int rot = 1;                                             // propeller spin counter
    int num = 1;                                             // propeller degrees per count
    std::array<engine::Handle<engine::GameObject>, 2> fans;  // (scene) propeller slots
    bool restPosition = false;  // one-shot requests carried out on the next frame
    bool respawnPosition = false;
    bool enteredCity = false;
    glm::vec3 spawnPos{0.0f};    // local position used by the respawn request
    bool checkCutscene = false;  // a scripted sequence is flying the plane
    float planeSpeed = 1.0f;     // (scene) the plane's race factor
    float camposX = 0.0f;        // (scene) local position of the chase camera's pivot
    float camposY = 0.0f;
    float camposZ = 0.0f;
    engine::ClipRef lowEngineSound;                                   // (scene)
    std::array<engine::Handle<engine::GameObject>, 2> burnParticles;  // (scene) engine fires
    bool burnSecndEng = false;
    bool allowDestroyPlane = false;
    engine::Handle<engine::GameObject> WaningMessage;  // (scene)
    engine::Handle<engine::GameObject> trials;         // (scene)
    engine::Handle<engine::GameObject> boostEffect;    // (scene)

    // Called once per physics step by exactly one input source.
    void Move(float rollInput, float pitchInput, float yawInput, float throttleInput,
              bool airBrakes);
    void PlaneRace(engine::Handle<engine::Slider> RaceSlider);
    void Immobilize() { immobilized_ = true; }
    void Reset() { immobilized_ = false; }
    void burnEngine1();
    void allowSecondBurn() { burnSecndEng = true; }

    engine::Rigidbody* body() const { return body_.get(); }

    void awake() override;
    // Takes the rigid body and its drags, turns the wheels' motors on, lights the engine fire of
    // a burning level and places the chase pivot.
    void start() override;
    // The placement requests, the kinematic hand-off with the low-engine sound, the propellers.
    void update() override;

    // --- hazards and collisions (AeroplaneController_hazards.cpp) ------------------------------
    // The reactions to the level's tagged trigger volumes and solid scenery: refuelling,
    // boosters, rain, the world boundary, climb requests, warnings, the tutorial stops, the
    // restricted area and its turret, engine fires, respawn, the city bounce and destruction.
    // Each volume is reported once per collider of the plane that overlaps it.
    void onTriggerEnter(engine::Collider& other) override;
    // Once per physics step while inside: only the restricted area ("ResArea") reacts.
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(engine::Collision& contact) override;
    void onCollisionExit(engine::Collision& contact) override;
    // Destroys the plane: the wreck replaces the intact model, the trail goes, this controller
    // stops and the level fails.
    void detroyPlane();

    // Inspection-table entries of the hazards.
    static void inspectHazards(engine::Inspector<AeroplaneController>& t);

  private:
    // Delayed calls of the hazards, scheduled by name.
    void forceCloseWarning();  // hides the warning of a "stop" volume
    void engineFailMdgOff();   // hides the level controller's engine-failure message
    void allowdestroy();       // arms the destruction of a plane whose second engine burns
    // Engine power from the race slider's value times `factor`.
    void raceSliderPower(float factor);
    // No spin and a high angular drag, asked for with a respawn.
    void steadyForRespawn();

    // The steps of Move, in the order it runs them.
    void ClampInputs();
    void CalculateRollAndPitchAngles();
    void AutoLevel();
    void CalculateForwardSpeed(engine::Rigidbody& body);
    void ControlThrottle();
    void CalculateDrag(engine::Rigidbody& body);
    void CaluclateAerodynamicEffect(engine::Rigidbody& body);
    void CalculateLinearForces(engine::Rigidbody& body);
    void CalculateTorque(engine::Rigidbody& body);
    void CalculateAltitude();

    float altitude_ = 0.0f;
    float throttle_ = 0.0f;
    bool airBrakes_ = false;
    float forwardSpeed_ = 0.0f;
    float enginePower_ = 0.0f;
    float rollAngle_ = 0.0f;
    float pitchAngle_ = 0.0f;
    float rollInput_ = 0.0f;
    float pitchInput_ = 0.0f;
    float yawInput_ = 0.0f;
    float throttleInput_ = 0.0f;

    float m_OriginalDrag = 0.0f;
    float m_OriginalAngularDrag = 0.0f;
    float m_AeroFactor = 0.0f;
    bool immobilized_ = false;
    float m_BankedTurnAmount = 0.0f;
    engine::Handle<engine::Rigidbody> body_;
};

}  // namespace game
