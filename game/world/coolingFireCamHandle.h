#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The fire-cooling sequence hands over from this shot to cam2 (called by an animation event).
class coolingFireCamHandle : public engine::Script<coolingFireCamHandle> {
  public:
    static constexpr std::string_view typeName = "coolingFireCamHandle";
    static void inspect(engine::Inspector<coolingFireCamHandle>& t);

    engine::Handle<engine::GameObject> cam2;  // (scene)

    void myAction1();
};

}  // namespace game
