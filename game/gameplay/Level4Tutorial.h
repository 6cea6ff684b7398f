#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A level's fuel lesson: `FeulCheckpoint` (the volume that opens the fuel guide) is active
// exactly until the guide has been dismissed once ("Feulguide" = 1). Decided on its first frame.
class Level4Tutorial : public engine::Script<Level4Tutorial> {
  public:
    static constexpr std::string_view typeName = "Level4Tutorial";
    static void inspect(engine::Inspector<Level4Tutorial>& t);

    engine::Handle<engine::GameObject> FeulCheckpoint;  // (scene)

    void start() override;
};

}  // namespace game
