#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Spins a checkpoint ring about its own axis: every frame its local rotation is 180 degrees about
// y and `rot` degrees about z, and `rot` grows by one.
class rotateCheckPoint : public engine::Script<rotateCheckPoint> {
  public:
    static constexpr std::string_view typeName = "rotateCheckPoint";
    static void inspect(engine::Inspector<rotateCheckPoint>& t);

    float rot = 0.2f;

    void update() override;
};

}  // namespace game
