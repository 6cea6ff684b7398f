#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// A boost ring's effect: when the plane's collector volume ("checkCollector") flies through, the
// effect `boostedParticle` plays for 2 seconds of game time, then the effect and the ring
// `Booster` go. The speed gain itself comes from the ring's "Booster" volume (the flight model's
// reaction).
class BoosterChecked : public engine::Script<BoosterChecked> {
  public:
    static constexpr std::string_view typeName = "BoosterChecked";
    static void inspect(engine::Inspector<BoosterChecked>& t);

    static constexpr double kEffectSeconds = 2.0;

    engine::Handle<engine::GameObject> boostedParticle;  // (scene)
    engine::Handle<engine::GameObject> Booster;          // (scene) the ring

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine playEffect();
};

}  // namespace game
