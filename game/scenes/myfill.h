#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A loading spinner: turns its object about z by `degreesPerSecond` every second of game time.
class myfill : public engine::Script<myfill> {
  public:
    static constexpr std::string_view typeName = "myfill";
    static void inspect(engine::Inspector<myfill>& t);

    float degreesPerSecond = -20.0f;

    void update() override;
};

}  // namespace game
