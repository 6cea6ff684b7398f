#pragma once

#include "engine/core/Engine.h"

namespace content {

// The skins screen "PlaneSkins" (reached from the hangar's SKINS button): seven models on the
// showroom's turntable ("Showroom/Turntable/Models/Model1" to "Model7", one shown at a time) and,
// on the canvas "Canvas": "BackButton" (the hangar), the screen's own balance "Coins", one card
// per model "Card1" to "Card7" (its "Name", the paint buttons "Paints/Paint0", ... each with its
// mark "Selected" and lock badge "Lock", the chosen paint's name "Chosen/Paint0", ... and, on
// models 2 to 7, "BuyButton"), "LeftButton", "RightButton", "PlayButton" (level selection), the
// notice "NotEnoughCoins" and the overlay "Loading". The controller PlaneSelection is on
// "Skins"; the camera "HangarCamera" orbits with the mouse.
void buildSkinsScene(engine::Engine& e);

}  // namespace content
