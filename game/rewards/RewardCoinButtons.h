#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The five-step video coin ladder (rewards 10 to 14): only the next step's button can be
// pressed, the steps taken are checked, and after the fifth the ladder is done for good.
// Refreshed each time it is enabled.
class RewardCoinButtons : public engine::Script<RewardCoinButtons> {
  public:
    static constexpr std::string_view typeName = "RewardCoinButtons";
    static void inspect(engine::Inspector<RewardCoinButtons>& t);

    std::vector<engine::Handle<engine::Button>> RewardCoinsButtons;  // (scene) steps 1 to 5
    std::vector<engine::Handle<engine::GameObject>> RewardCheck;     // (scene)
    engine::Handle<engine::Text> RewardCounterText;                  // (scene)

    void onEnable() override { CheckForRewardCoinsStatus(); }
    void CheckForRewardCoinsStatus();
};

}  // namespace game
