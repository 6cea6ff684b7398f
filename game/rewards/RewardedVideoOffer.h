#pragma once

#include <string>

#include "engine/inspect/TypeInfo.h"

namespace game {

// A "watch a video for ..." button of the menus (a spin, a lottery ticket): its reward
// identifier `ID` goes to the reward dispatcher, which pays when the video has been watched to
// the end. When no video can be shown, a notice says so and nothing is granted.
class RewardedVideoOffer : public engine::Script<RewardedVideoOffer> {
  public:
    static constexpr std::string_view typeName = "RewardedVideoOffer";
    static void inspect(engine::Inspector<RewardedVideoOffer>& t);

    std::string reward = "a reward";  // what the video would give, for the notice
    int ID = 0;                       // (scene) the reward identifier

    void Watch();
};

}  // namespace game
