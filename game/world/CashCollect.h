#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// A cash pickup: whatever enters it first is paid 500 coins (saved at once). It plays the cash
// sound, shows its effect and switches its own box collider off so that it pays once; the level
// controller's `bonusCoins` notice then shows for 0.5 s of game time, after which the notice and
// `cashObject` are hidden.
class CashCollect : public engine::Script<CashCollect> {
  public:
    static constexpr std::string_view typeName = "CashCollect";
    static void inspect(engine::Inspector<CashCollect>& t);

    static constexpr int kCoins = 500;

    engine::Handle<engine::GameObject> particles;   // (scene)
    engine::Handle<engine::GameObject> cashObject;  // (scene) the pickup's look

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine showBonus();
};

}  // namespace game
