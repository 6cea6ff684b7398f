/*
 * Chooses one index from the saved game, shows that plane and destroys the rest, once, at start.
 */
#include "game/world/checkPlane.h"

#include "game/state/my_SaveData.h"

namespace game {

void checkPlane::inspect(engine::Inspector<checkPlane>& t) {
    t.field("planes", &checkPlane::planes);
}

void checkPlane::start() {
    const my_SaveData& save = my_SaveData::Instance();
    const bool fixedPlane =
        save.ModeID() == 1 && (save.CurrentLevel == 5 || save.CurrentLevel == 12);
    const std::size_t kept = static_cast<std::size_t>(fixedPlane ? 0 : save.finalPlayer());
    // `at` throws for an index outside the list, and a negative one becomes huge in the cast, so
    // nothing is destroyed then.
    planes.at(kept)->setActive(true);
    for (std::size_t i = 0; i < planes.size(); ++i)
        if (i != kept)
            if (engine::GameObject* other = planes[i].get()) engine().destroy(*other);
}

}  // namespace game
