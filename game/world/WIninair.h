#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The in-air win sequence: while it is enabled a fixed camera replaces the main one and the
// flight model is flown by the script (its `checkCutscene`): every frame the engine power is 280
// and the drag factor 0.1, and the input adapter climbs steadily.
class WIninair : public engine::Script<WIninair> {
  public:
    static constexpr std::string_view typeName = "WIninair";
    static void inspect(engine::Inspector<WIninair>& t);

    engine::Handle<engine::GameObject> staticCam;  // (scene)
    engine::Handle<engine::GameObject> mainCam;    // (scene)

    void onEnable() override;
    void onDisable() override;
    void update() override;
};

}  // namespace game
