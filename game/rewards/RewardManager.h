#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The reward dispatcher of a scene: a reward button hands it its identifier (IdSetter) before
// it asks for a rewarded video, and the ad service calls OnEndRewardedAds when a video has been
// watched to the end. A reward is paid once per request: a button arms the dispatcher, the
// first completion pays and disarms it, so a callback that comes twice, late, or in a scene
// that asked for nothing (the dispatcher of a new scene is not armed) pays nothing.
class RewardManager : public engine::Script<RewardManager> {
  public:
    static constexpr std::string_view typeName = "RewardManager";
    static void inspect(engine::Inspector<RewardManager>& t);
    static inline engine::Handle<RewardManager> Instance;

    int ID = 0;
    engine::Handle<engine::GameObject> ClosebTn;      // (scene) hidden after reward 0
    engine::Handle<engine::GameObject> second_close;  // (scene) hidden after a ladder step
    bool armed = false;  // a button asked for a video that has not paid yet

    void awake() override;
    // Arms the dispatcher for the reward `id` (the reward buttons' IdSetter).
    void Request(int id);
    void OnEndRewardedAds();

  private:
    void grant(int id);
};

// On a reward button: hands the button's identifier to the scene's dispatcher.
class IdSetter : public engine::Script<IdSetter> {
  public:
    static constexpr std::string_view typeName = "IdSetter";
    static void inspect(engine::Inspector<IdSetter>& t);
    int ID = 0;  // (scene)
    void GetId();
};

}  // namespace game
