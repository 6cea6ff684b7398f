#include "game/world/CashCollect.h"

#include "engine/physics/BoxCollider.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/Payouts.h"
#include "game/gameplay/gameManager.h"
#include "game/world/SiblingParts.h"

namespace game {

namespace {
constexpr double kNoticeSeconds = 0.5;
}  // namespace

void CashCollect::inspect(engine::Inspector<CashCollect>& t) {
    t.field("particles", &CashCollect::particles)
        .field("cashObject", &CashCollect::cashObject)
        .op("showBonus", &CashCollect::showBonus);
}

void CashCollect::onTriggerEnter(engine::Collider&) {
    if (soundManager* sounds = soundManager::instance.get()) sounds->cash();
    particles->setActive(true);
    payCoins(kCoins);
    // Out of the physics world at once: the other colliders entering in the same step hear
    // nothing more, so the pickup pays once.
    sibling<engine::BoxCollider>(*this).setEnabled(false);
    startRoutine(showBonus());
}

engine::Routine CashCollect::showBonus() {
    gameManager::instance->bonusCoins->setActive(true);
    co_await engine::wait::seconds(kNoticeSeconds);
    gameManager::instance->bonusCoins->setActive(false);
    cashObject->setActive(false);
}

}  // namespace game
