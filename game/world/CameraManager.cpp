/*
 * Switches between follow cameras by turning them all off and then one on, so no two listed views
 * stay active together. The counter a carries the cycle from one press to the next.
 */
#include "game/world/CameraManager.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace game {

void CameraManager::inspect(engine::Inspector<CameraManager>& t) {
    t.field("Cam", &CameraManager::Cam)
        .field("pivotPos", &CameraManager::pivotPos)
        .field("a", &CameraManager::a)
        .op("Disable_All_Cam", &CameraManager::Disable_All_Cam)
        .op("Change_Cam", &CameraManager::Change_Cam);
}

void CameraManager::onEnable() {
    Instance = this;
}

void CameraManager::start() {
    Disable_All_Cam();
    // at() throws if the list is empty.
    Cam.at(0)->setActive(true);
}

void CameraManager::Disable_All_Cam() {
    for (const auto& cam : Cam) cam->setActive(false);
}

void CameraManager::Change_Cam() {
    Disable_All_Cam();
    ++a;
    engine::Log::info(fmt::format("{}Value of a", a));
    if (a == 1) {
        Cam.at(1)->setActive(true);
    } else if (a == 2) {
        Cam.at(2)->setActive(true);
    } else {
        Cam.at(0)->setActive(true);
    }
    // After view 2 the counter rests at -1, so the next press raises it to 0 and shows view 0; a
    // therefore runs 1, -1, 0, 1.
    if (a > 1) a = -1;
}

}  // namespace game
