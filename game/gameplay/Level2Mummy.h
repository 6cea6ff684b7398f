#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A prop of the second level: `mummyBox` is shown exactly when level index 1 is played.
class Level2Mummy : public engine::Script<Level2Mummy> {
  public:
    static constexpr std::string_view typeName = "Level2Mummy";
    static void inspect(engine::Inspector<Level2Mummy>& t);

    engine::Handle<engine::GameObject> mummyBox;  // (scene)

    void onEnable() override;
};

}  // namespace game
