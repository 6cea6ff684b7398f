#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Fuel that the flight uses up, on the levels where refuelling is part of the route: once per
// physics step while the level is being flown (see flightUnderway) it takes `rate` units a
// second of game time from the level controller's `currentFuel`. The level's fuel volumes fill
// the tank again; the controller's own fuel check shows the low-fuel alert and fails the level
// when the fuel runs down to its failure threshold.
class FuelBurn : public engine::Script<FuelBurn> {
  public:
    static constexpr std::string_view typeName = "FuelBurn";
    static void inspect(engine::Inspector<FuelBurn>& t);

    float rate = 0.0f;                              // (scene) units a second
    engine::Handle<engine::GameObject> finishGate;  // (scene) the flight ends when it goes
    float burnt = 0.0f;                             // units taken so far

    void fixedUpdate() override;
};

}  // namespace game
