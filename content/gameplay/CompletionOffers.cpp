/*
 * Waits, update by update, for the UI manager's `lvlcomp`, then matches the saved level against
 * two lists and has the game manager make the offers.
 */
#include "content/gameplay/CompletionOffers.h"

#include <algorithm>

#include "game/gameplay/gameManager.h"
#include "game/gameplay/uiManager.h"
#include "game/state/my_SaveData.h"

namespace content {

namespace {
bool listed(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}
}  // namespace

void CompletionOffers::inspect(engine::Inspector<CompletionOffers>& t) {
    t.field("passengerNoticeLevels", &CompletionOffers::passengerNoticeLevels)
        .field("craftOfferLevels", &CompletionOffers::craftOfferLevels)
        .field("offered", &CompletionOffers::offered);
}

void CompletionOffers::update() {
    if (offered) return;
    const game::uiManager* ui = game::uiManager::instance.get();
    game::gameManager* level = game::gameManager::instance.get();
    // Nothing is latched yet, so a missing manager only means another try at the next update.
    if (!ui || !level || !ui->lvlcomp) return;
    // Latched before the mode check, so other modes also stop polling here.
    offered = true;
    const game::my_SaveData& save = game::my_SaveData::Instance();
    if (save.ModeID() != 1) return;
    // The lists are tested independently: a level in both gets both calls.
    if (listed(passengerNoticeLevels, save.CurrentLevel)) level->Level4_Reward();
    if (listed(craftOfferLevels, save.CurrentLevel)) level->Get_Craft6();
}

}  // namespace content
