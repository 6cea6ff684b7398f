#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// The offers of the story mode's completion, shown by the scene as the completion panel comes
// up: on the levels of `passengerNoticeLevels` the passenger-plane notice ("Play N more level to
// win this Reward", gameManager.Level4_Reward), on those of `craftOfferLevels` the free-craft
// offer (gameManager.Get_Craft6, which shows itself only while that plane is not owned and the
// offer was not declined). Each is shown once per level, in mode 1 only; its own buttons close
// it.
class CompletionOffers : public engine::Script<CompletionOffers> {
  public:
    static constexpr std::string_view typeName = "CompletionOffers";
    static void inspect(engine::Inspector<CompletionOffers>& t);

    std::vector<int> passengerNoticeLevels;  // (scene) level indexes of mode 1
    std::vector<int> craftOfferLevels;       // (scene)
    bool offered = false;                    // this level's offer was made

    void update() override;
};

}  // namespace content
