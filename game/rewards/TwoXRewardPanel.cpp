/*
 * Swings a needle, translates its angle into a multiplier and settles the player's choice. On each
 * moving frame update() turns the stick and then calls readNeedle(), which keeps `multiplier` and
 * both texts in step with the angle. Claim() freezes that value, ClaimedReward() uses it for the
 * payout, and NoThanks() leaves without one. The level's coins and the loading panel are reached
 * through gameManager.
 */
#include "game/rewards/TwoXRewardPanel.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/time/Time.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/LevelComp.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace game {

void TwoXRewardPanel::inspect(engine::Inspector<TwoXRewardPanel>& t) {
    using P = TwoXRewardPanel;
    t.field("rotationStick", &P::rotationStick)
        .field("angleA", &P::angleA)
        .field("angleB", &P::angleB)
        .field("speed", &P::speed)
        .field("t", &P::t)
        .field("multiplier", &P::multiplier)
        .field("toMoveStick", &P::toMoveStick)
        .op("Show", &P::Show)
        .op("Hide", &P::Hide)
        .op("SetToMoveStick", &P::SetToMoveStick)
        .op("Claim", &P::Claim)
        .op("ClaimedReward", &P::ClaimedReward)
        .op("NoThanks", &P::NoThanks)
        .op("SetToRunTimer", &P::SetToRunTimer)
        .op("readNeedle", &P::readNeedle);
}

// The bands lie symmetrically about 0: 20 and 340 both give 3. The bounds themselves match
// nothing, so 0, 9, 27 and 45 return 0.
int TwoXRewardPanel::multiplierAt(float z) {
    if ((z > 0 && z < 9) || (z > 351 && z < 360)) return 5;
    if ((z > 9 && z < 27) || (z > 333 && z < 351)) return 3;
    if ((z > 27 && z < 45) || (z > 315 && z < 333)) return 2;
    return 0;
}

void TwoXRewardPanel::onEnable() {
    if (!instance) instance = *this;
    if (engine::GameObject* go = RewardDoubleshow.get()) go->setActive(false);
    if (engine::GameObject* go = Rewardsimpleshow.get()) go->setActive(true);
    // Only switches the needle on: at levels up to 2 the flag keeps the value it had.
    if (my_SaveData::Instance().CurrentLevel > 2) toMoveStick = true;
    // The texts follow the needle from the first frame, also where it stands still.
    readNeedle();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstialAds();
}

void TwoXRewardPanel::update() {
    if (!toMoveStick) return;
    t += engine::Time::unscaledDeltaTime() * speed;
    // A triangle wave: p climbs from 0 to 1 as t goes from 0 to 1, and is back at 0 when t reaches
    // 2. With the default angles, t = 0.25 gives p = 0.25 and 25 degrees, in the x3 band.
    const float p = 1.0f - std::abs(std::fmod(t, 2.0f) - 1.0f);
    if (engine::GameObject* stick = rotationStick.get())
        stick->transform().setLocalRotation(
            glm::angleAxis(glm::radians(angleA + p * (angleB - angleA)), rotationAxis));
    readNeedle();
}

void TwoXRewardPanel::readNeedle() {
    engine::GameObject* stick = rotationStick.get();
    gameManager* level = gameManager::instance.get();
    if (!stick || !level) return;
    float z = stick->transform().eulerAngles().z;
    z = std::fmod(z, 360.0f);
    // Brings a negative remainder into the range multiplierAt() expects: -20 becomes 340.
    if (z < 0) z += 360.0f;
    const int zone = multiplierAt(z);
    if (zone == 0) return;  // on a bound, or outside the dial: the last zone holds
    multiplier = zone;
    if (engine::Text* text = claimButtonMultiplierText.get())
        text->text = "x " + std::to_string(zone) + "X";
    if (engine::Text* text = totalCoinsText.get())
        text->text = std::to_string(level->levelRecord().coinReward * multiplier);
}

void TwoXRewardPanel::Show() {
    gameObject().setActive(true);
}

void TwoXRewardPanel::Hide() {
    gameObject().setActive(false);
}

void TwoXRewardPanel::SetToMoveStick() {
    toMoveStick = true;
}

void TwoXRewardPanel::Claim() {
    toMoveStick = false;
}

void TwoXRewardPanel::ClaimedReward() {
    gameManager* level = gameManager::instance.get();
    if (level) level->DoubleAmountReward(multiplier * level->levelRecord().coinReward);
    // Disabled at once, so the button takes no further press during the wait that follows.
    if (engine::Button* button = ClaimBtn.get()) button->interactable = false;
    // The routine runs on the level controller, which stays active while this panel hides.
    if (level) level->startRoutine(AfterClaim());
}

engine::Routine TwoXRewardPanel::AfterClaim() {
    // The routine belongs to the level controller and can outlive this panel, so it keeps a handle
    // and looks the panel up again after the wait instead of using `this`.
    engine::Handle<TwoXRewardPanel> self(*this);
    co_await engine::wait::realSeconds(4.0);
    if (LevelComp* comp = LevelComp::instance.get()) comp->coinCollecting();
    if (gameManager* level = gameManager::instance.get()) level->LoadLoadingPanel();
    if (TwoXRewardPanel* panel = self.get()) panel->Hide();
}

void TwoXRewardPanel::NoThanks() {
    if (gameManager* level = gameManager::instance.get()) level->LoadLoadingPanel();
    Hide();
}

}  // namespace game
