#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A level's boost lesson: `Boost` (the "boost" volume that starts it) is offered until the
// lesson has been shown once ("Level3Tutorial" = 1). Decided on its first frame.
class Level1Tutorial : public engine::Script<Level1Tutorial> {
  public:
    static constexpr std::string_view typeName = "Level1Tutorial";
    static void inspect(engine::Inspector<Level1Tutorial>& t);

    engine::Handle<engine::GameObject> Boost;  // (scene)

    void start() override;
};

}  // namespace game
