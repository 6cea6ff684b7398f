#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A loading screen's decoration that travels to the right: 500 units of world x every second
// of game time.
class loadlevelselection : public engine::Script<loadlevelselection> {
  public:
    static constexpr std::string_view typeName = "loadlevelselection";
    static void inspect(engine::Inspector<loadlevelselection>&) {}

    void update() override;
};

}  // namespace game
