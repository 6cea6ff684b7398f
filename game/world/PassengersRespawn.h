#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Puts a level's passengers back where they started: when it starts it copies each passenger's
// world position and rotation into the marker of the same index, and when it is disabled it
// puts every passenger back at its marker. The two lists have the same length.
class PassengersRespawn : public engine::Script<PassengersRespawn> {
  public:
    static constexpr std::string_view typeName = "PassengersRespawn";
    static void inspect(engine::Inspector<PassengersRespawn>& t);

    std::vector<engine::Handle<engine::GameObject>> PassengerPos;  // (scene) markers
    std::vector<engine::Handle<engine::GameObject>> Passenger;     // (scene)

    void start() override;
    // A passenger that has boarded (its object is gone) has nothing to be put back.
    void onDisable() override;
};

}  // namespace game
