#pragma once

#include "engine/core/Engine.h"

namespace content {

// The hangar scene "CharSelection" (build position 2): the fifteen planes of the catalogue on a
// lit turntable ("Showroom/Turntable/Models/Plane0" to "Plane14", one shown at a time) and, on
// the canvas "Canvas": "BackButton" (the main menu), the coin read-out "Coins", the stats panel
// "Stats" ("Name" and the bars "EnginePower", "Speed", "Handling", "Weight", each with its
// "Fill"), the shop panel "Shop" ("Price", "BuyButton", "VideoButton" and one row of three
// paint buttons per plane, "Paints/Plane0" to "Paints/Plane14", each button "Paint0" to
// "Paint2" with its mark "Selected"), "PrevButton", "FlyButton", "NextButton", the first-run
// pointer "FlyPointer", "SkinsButton" (the skins screen), "ShopButton" (the fixed-price
// hangar), the offer to unlock by video when coins are short "UnlockOffer" ("Window/
// WatchButton", "Window/CloseButton") and the notice "VideoNotice". The controller
// Plane_Selction is on "Hangar".
void buildHangarScene(engine::Engine& e);

}  // namespace content
