#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A level's own copies of the planes (indexed like the hangar's planes): when it starts it keeps
// the one being flown, shown, and destroys the others. Mode 1's sixth and thirteenth levels
// (indexes 5 and 12) always keep plane 0; every other level keeps the saved `finalPlayer`.
// There is an entry for every plane index that can be chosen.
class checkPlane : public engine::Script<checkPlane> {
  public:
    static constexpr std::string_view typeName = "checkPlane";
    static void inspect(engine::Inspector<checkPlane>& t);

    std::vector<engine::Handle<engine::GameObject>> planes;  // (scene)

    void start() override;
};

}  // namespace game
