/*
 * Reacts to the tagged collector entering the trigger by starting a timed routine that shows an
 * effect and later removes it with the ring.
 */
#include "game/world/BoosterChecked.h"

namespace game {

void BoosterChecked::inspect(engine::Inspector<BoosterChecked>& t) {
    t.field("boostedParticle", &BoosterChecked::boostedParticle)
        .field("Booster", &BoosterChecked::Booster)
        .op("playEffect", &BoosterChecked::playEffect);
}

void BoosterChecked::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("checkCollector")) startRoutine(playEffect());
}

engine::Routine BoosterChecked::playEffect() {
    boostedParticle->setActive(true);
    // The routine is suspended here, so the ring stays active while the effect plays.
    co_await engine::wait::seconds(kEffectSeconds);
    boostedParticle->setActive(false);
    Booster->setActive(false);
}

}  // namespace game
