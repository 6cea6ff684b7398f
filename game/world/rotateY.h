#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A prop turning about the vertical: every frame its local rotation is `rot` degrees about y,
// and `rot` falls by one.
class rotateY : public engine::Script<rotateY> {
  public:
    static constexpr std::string_view typeName = "rotateY";
    static void inspect(engine::Inspector<rotateY>& t);

    float rot = 0.2f;

    void update() override;
};

}  // namespace game
