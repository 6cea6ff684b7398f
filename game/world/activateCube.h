#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Shows a set of boxes when the scene asks (`activateCube1` is bound to an animation or an
// interface event).
class activateCube : public engine::Script<activateCube> {
  public:
    static constexpr std::string_view typeName = "activateCube";
    static void inspect(engine::Inspector<activateCube>& t);

    std::vector<engine::Handle<engine::GameObject>> cubes;  // (scene)

    void activateCube1();
};

}  // namespace game
