/*
 * Turns a finished rewarded video into the reward its button asked for. IdSetter passes its
 * identifier to Request(), which arms the dispatcher; OnEndRewardedAds() disarms it and calls
 * grant(), which hands the work to the object that owns the reward. Request() therefore has to run
 * before the video's completion arrives.
 */
#include "game/rewards/RewardManager.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/gameplay/Payouts.h"
#include "game/gameplay/gameManager.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Plane_Selction.h"
#include "game/rewards/LotteryHorizontal.h"
#include "game/rewards/SpinWheelManager.h"
#include "game/rewards/TwoXRewardPanel.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

void hide(const engine::Handle<engine::GameObject>& handle) {
    if (engine::GameObject* go = handle.get()) go->setActive(false);
}

}  // namespace

void RewardManager::inspect(engine::Inspector<RewardManager>& t) {
    t.field("ID", &RewardManager::ID)
        .field("ClosebTn", &RewardManager::ClosebTn)
        .field("second_close", &RewardManager::second_close)
        .field("armed", &RewardManager::armed)
        .op("Request", &RewardManager::Request)
        .op("OnEndRewardedAds", &RewardManager::OnEndRewardedAds);
}

void RewardManager::awake() {
    Instance = *this;
    OptionalPartners::publish(typeName, *this);
}

void RewardManager::Request(int id) {
    // There is one slot, not a queue: a second request made before the first is paid replaces it,
    // and only the later identifier is granted.
    ID = id;
    armed = true;
}

void RewardManager::OnEndRewardedAds() {
    if (!armed) {
        engine::Log::info("Rewarded video ended with no reward asked for: nothing granted");
        return;
    }
    // Disarmed before granting, so a completion arriving while grant() is at work finds nothing to
    // pay.
    armed = false;
    engine::Log::info("Reward granted for ID " + std::to_string(ID));
    grant(ID);
}

void RewardManager::grant(int id) {
    my_SaveData& save = my_SaveData::Instance();
    // Null when no gameManager is present; the rewards that act on a running level then do
    // nothing.
    gameManager* level = gameManager::instance.get();
    switch (id) {
        case 0:
            payCoins(500);
            hide(ClosebTn);
            break;
        case 1:
            if (level) {
                level->DoubleScore();
                hide(level->button2x);
            }
            break;
        case 2:
            if (Plane_Selction* hangar = Plane_Selction::instance.get()) {
                hangar->Unlockwithvideo();
                hide(hangar->Selection_UI.Planrewardpenal);
            }
            break;
        case 3:
            if (LevelSelection* selection = LevelSelection::instance.get())
                selection->UnlockthisLevel();
            break;
        case 5:
            // The level is raised before the selection's Start() runs again, so Start() works with
            // the new value.
            save.Mode2Level(save.Mode2Level() + 1);
            if (LevelSelection* selection = LevelSelection::instance.get()) selection->Start();
            break;
        case 6:
            if (level) level->NextBtn();
            break;
        case 8:
            if (level) level->unlockCraft6();
            break;
        case 9:
            if (level) {
                const auto index = static_cast<std::size_t>(save.CurrentLevel);
                // A negative level turns into a huge unsigned index, so this one comparison
                // rejects it along with levels past the end of the list.
                if (index < level->totalFeul.size()) level->currentFuel = level->totalFeul[index];
                hide(level->fuelPannel);
                engine::Time::setTimeScale(1.0f);
            }
            break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
            // The pay grows with the step: identifier 10 gives 1000 coins, 12 gives 3000 and 14
            // gives 5000. The raised counter is what RewardCoinButtons reads when it is next
            // enabled.
            payCoins(1000 * (id - 9));
            engine::Prefs::setInt("RewardUnlocked", engine::Prefs::getInt("RewardUnlocked", 0) + 1);
            hide(second_close);
            break;
        case 15:
            if (LotteryHorizontal* lottery = LotteryHorizontal::Instance.get())
                lottery->watchAdforlottery();
            break;
        case 16:
            if (SpinWheelManager* wheel = SpinWheelManager::Instance.get()) wheel->WatchAdSpin();
            break;
        case 17:
            if (TwoXRewardPanel* panel = TwoXRewardPanel::instance.get()) panel->ClaimedReward();
            break;
        // Identifiers with no case, such as 4 and 7, grant nothing, yet the request that carried
        // them is used up.
        default:
            break;
    }
}

void IdSetter::inspect(engine::Inspector<IdSetter>& t) {
    t.field("ID", &IdSetter::ID).op("GetId", &IdSetter::GetId);
}

// Without a dispatcher the identifier is dropped, and nothing is armed.
void IdSetter::GetId() {
    if (RewardManager* rewards = RewardManager::Instance.get()) rewards->Request(ID);
}

}  // namespace game
