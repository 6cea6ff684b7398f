/*
 * Turns each accepted contact into a sound, an effect and one more count, and leaves a delayed
 * call to switch the sound off. The count lives on the shared level controller, so several rings
 * add to one total.
 */
#include "game/world/enterCheckPoint.h"

#include "game/audio/soundManager.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {
constexpr float kSoundSeconds = 0.4f;
constexpr int kFuelLowMode = 2;
// Level indexes start at 0, so 3 is the fourth level.
constexpr int kFuelLowLevel = 3;
constexpr int kFuelLowShownAt = 3;
constexpr int kFuelLowHiddenAt = 4;
}  // namespace

void enterCheckPoint::inspect(engine::Inspector<enterCheckPoint>& t) {
    t.field("particles", &enterCheckPoint::particles)
        .field("collected", &enterCheckPoint::collected)
        .op("disableSound", &enterCheckPoint::disableSound);
}

void enterCheckPoint::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("checkCollector")) return;
    if (soundManager* sounds = soundManager::instance.get())
        sounds->checkPointSoundSource->setActive(true);
    // The scene holds a sound manager: the ring's sound is not optional.
    soundManager::instance->checkpoint();
    // The string is the name registered in `inspect`; rename both together.
    invoke("disableSound", kSoundSeconds);

    particles->setActive(true);

    gameManager& level = *gameManager::instance;
    ++level.checkPointsCollected;
    const my_SaveData& save = my_SaveData::Instance();
    if (save.ModeID() == kFuelLowMode && save.CurrentLevel == kFuelLowLevel) {
        // Compared for equality, so only the passes that bring the count to 3 and 4 touch the
        // message; passes 1, 2 and 5 leave it alone.
        if (level.checkPointsCollected == kFuelLowShownAt) level.fuelLowMsg->setActive(true);
        if (level.checkPointsCollected == kFuelLowHiddenAt) level.fuelLowMsg->setActive(false);
    }
}

void enterCheckPoint::disableSound() {
    if (soundManager* sounds = soundManager::instance.get())
        sounds->checkPointSoundSource->setActive(false);
}

}  // namespace game
