#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// Turns its object about the vertical axis, `degreesPerSecond` of real time, so a model on
// show keeps turning whatever the game's time scale.
class Turntable : public engine::Script<Turntable> {
  public:
    static constexpr std::string_view typeName = "Turntable";
    static void inspect(engine::Inspector<Turntable>& t);

    float degreesPerSecond = 18.0f;
    float angle = 0.0f;

    void update() override;
};

}  // namespace content
