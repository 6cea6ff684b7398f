#pragma once

#include <string>

#include "engine/inspect/TypeInfo.h"

namespace game {

// A "watch a video for ..." button of the menus (a spin, a lottery ticket). The reward comes
// from the ad service when a video has been watched to the end; until the game has an ad
// service, pressing it says that no video can be shown and grants nothing.
class RewardedVideoOffer : public engine::Script<RewardedVideoOffer> {
  public:
    static constexpr std::string_view typeName = "RewardedVideoOffer";
    static void inspect(engine::Inspector<RewardedVideoOffer>& t);

    std::string reward = "a reward";  // what the video would give, for the notice

    void Watch();
};

}  // namespace game
