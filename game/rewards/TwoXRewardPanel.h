#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The multiplier offer after a level: a needle swings between `angleA` and `angleB`, and the
// zone it points at picks x2, x3 or x5 of the level's coins. Claim stops it; a rewarded video
// (reward 17) then pays the multiplied coins (ClaimedReward), and 4 seconds later the
// completion panel collects its coins and the next level loads. The needle's angle is read
// about z in world space, so its parents are kept unrotated.
class TwoXRewardPanel : public engine::Script<TwoXRewardPanel> {
  public:
    static constexpr std::string_view typeName = "TwoXRewardPanel";
    static void inspect(engine::Inspector<TwoXRewardPanel>& t);
    static inline engine::Handle<TwoXRewardPanel> instance;

    engine::Handle<engine::GameObject> rotationStick;  // (scene) the needle
    glm::vec3 rotationAxis{0, 0, 1};
    float angleA = 50, angleB = -50;  // (scene) the ends of the swing, degrees
    float speed = 2;
    float t = 0;
    engine::Handle<engine::GameObject> RewardDoubleshow, Rewardsimpleshow;   // (scene)
    engine::Handle<engine::Text> claimButtonMultiplierText, totalCoinsText;  // (scene)
    engine::Handle<engine::Button> ClaimBtn;                                 // (scene)
    int multiplier = 2;
    bool toMoveStick = false;

    void onEnable() override;
    void update() override;

    void Show();
    void Hide();
    void SetToMoveStick();
    void Claim();
    void ClaimedReward();
    void NoThanks();
    void SetToRunTimer() { runTimer_ = true; }

    // The zone of a needle angle (degrees, 0 to 360, strict bounds): 5, 3, 2, or 0 for none.
    static int multiplierAt(float z);
    // Looks up the needle's current angle and updates the multiplier and texts.
    void readNeedle();

  private:
    engine::Routine AfterClaim();
    bool runTimer_ = false;
};

}  // namespace game
