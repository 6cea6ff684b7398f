#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A level's arrow lessons: `down`, `left` and `right` (the lesson objects: tutorial volumes and
// hint volumes, or groups of them) are active exactly while the arrow lessons of the first two
// levels are not over ("Level2Tutorial" not 1). Decided on its first frame; an empty field is
// a lesson this level does not hold.
class Level2Tutorial : public engine::Script<Level2Tutorial> {
  public:
    static constexpr std::string_view typeName = "Level2Tutorial";
    static void inspect(engine::Inspector<Level2Tutorial>& t);

    engine::Handle<engine::GameObject> down;   // (scene)
    engine::Handle<engine::GameObject> left;   // (scene)
    engine::Handle<engine::GameObject> right;  // (scene)

    void start() override;
};

}  // namespace game
