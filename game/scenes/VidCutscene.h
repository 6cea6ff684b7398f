#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Shows the intro clip of the first two levels: when enabled, `lvl1CS` at level index 0 and
// `lvl2CS` at level index 1 (my_SaveData.CurrentLevel); later levels show neither.
class VidCutscene : public engine::Script<VidCutscene> {
  public:
    static constexpr std::string_view typeName = "VidCutscene";
    static void inspect(engine::Inspector<VidCutscene>& t);

    engine::Handle<engine::GameObject> lvl1CS;  // (scene)
    engine::Handle<engine::GameObject> lvl2CS;  // (scene)

    void onEnable() override;
};

}  // namespace game
