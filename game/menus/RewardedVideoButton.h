#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A button that pays a reward after a rewarded video: pressing it hands its reward identifier
// to the reward dispatcher (through the IdSetter on its object, else its own `ID`) and asks the
// ad service for a video; the dispatcher grants the reward once the video has been watched to
// the end. When no video can be shown (no fill, no network) the button grants nothing: it
// shows `unavailableNotice` for `noticeSeconds` of game time instead and stays.
class RewardedVideoButton : public engine::Script<RewardedVideoButton> {
  public:
    static constexpr std::string_view typeName = "RewardedVideoButton";
    static void inspect(engine::Inspector<RewardedVideoButton>& t);

    // (scene)
    int ID = 0;
    engine::Handle<engine::GameObject> unavailableNotice;
    float noticeSeconds = 2.0f;

    void ShowRewardedVideo();
    // Arms the dispatcher and asks for a video; false (and the request withdrawn) when none
    // could be shown.
    static bool askForVideo(engine::GameObject& button, int id);
    void HideNotice();
};

}  // namespace game
