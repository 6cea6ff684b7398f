#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A button that pays a reward after a rewarded video: pressing it hands its reward identifier
// `ID` to the reward dispatcher and asks the ad service for a video; the dispatcher grants the
// reward once the video has paid out (identifier 2 unlocks the plane on show in the hangar, 3
// opens the next level in level selection). With no ad service in the game the button grants
// nothing: it shows `unavailableNotice` for `noticeSeconds` of game time instead.
class RewardedVideoButton : public engine::Script<RewardedVideoButton> {
  public:
    static constexpr std::string_view typeName = "RewardedVideoButton";
    static void inspect(engine::Inspector<RewardedVideoButton>& t);

    // (scene)
    int ID = 0;
    engine::Handle<engine::GameObject> unavailableNotice;
    float noticeSeconds = 2.0f;

    void ShowRewardedVideo();
    void HideNotice();
};

}  // namespace game
