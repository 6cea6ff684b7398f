#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A spinning prop: every frame its local rotation is `rot` degrees about x, and `rot` grows by
// one.
class rotatenow : public engine::Script<rotatenow> {
  public:
    static constexpr std::string_view typeName = "rotatenow";
    static void inspect(engine::Inspector<rotatenow>& t);

    float rot = 500.0f;

    void update() override;
};

}  // namespace game
