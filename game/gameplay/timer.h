#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A countdown read-out from 7.5 seconds: the text on its object shows the whole seconds left
// followed by "  Sec". It keeps counting below zero.
class timer : public engine::Script<timer> {
  public:
    static constexpr std::string_view typeName = "timer";
    static void inspect(engine::Inspector<timer>& t);

    float starterTime = 7.5f;

    void onEnable() override;
    void update() override;
};

}  // namespace game
