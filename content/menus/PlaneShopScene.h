#pragma once

#include "engine/core/Engine.h"

namespace content {

// The fixed-price hangar "PlaneShop" (reached from the hangar's PLANE SHOP button): planes 0 to
// 7 on the showroom's turntable ("Showroom/Turntable/Models/Plane0" to "Plane7", each of planes
// 1 to 7 with its padlock "Lock" over it while locked) and, on the canvas "Canvas":
// "BackButton" (the hangar), the coin read-out "Coins", the figures panel "Figures" (sliders
// "Speed", "Weight", "Handling"), the thumbnails "Thumbnails/Plane0" to "Plane7" (each with its
// lock badge "Lock" and frame "Frame"), "PrevButton", "FlyButton" (level selection),
// "BuyButton", "NextButton" and the notice "NotEnoughCoins". The controller CharacterSelection
// is on "PlaneShop"; its camera rig "HangarCamera" carries the animator.
void buildPlaneShopScene(engine::Engine& e);

}  // namespace content
