#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Jiggles an object around its rest pose: a full shake until the decrease point, then a shake
// that fades out over the same length, then the rest pose again. Enabling it shakes its own
// object for 200 s with the decrease point at 150 s. Published in `instance` when created.
class shakeTest : public engine::Script<shakeTest> {
  public:
    static constexpr std::string_view typeName = "shakeTest";
    static void inspect(engine::Inspector<shakeTest>& t);

    static inline engine::Handle<shakeTest> instance;

    engine::Handle<engine::GameObject> objectToShake;  // its own object, from its first frame
    bool shaking = false;
    float _time = 0.2f;      // declared tuning; the routine does not read it
    float _distance = 0.1f;  // declared tuning; the routine does not read it

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    // Starts the shake unless one is running. The decrease point must be below the duration;
    // otherwise it logs an error and shakes nothing.
    void shakeGameObject(engine::Handle<engine::GameObject> objectToShake, float shakeDuration,
                         float decreasePoint, bool objectIs2D);
    // Ends the shake where it is, without restoring the rest pose.
    void stopShake();

    engine::Routine shakeGameObjectCOR(engine::Handle<engine::GameObject> target,
                                       float totalShakeDuration, float decreasePoint,
                                       bool objectIs2D);
};

}  // namespace game
