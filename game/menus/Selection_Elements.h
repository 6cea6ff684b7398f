#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"

namespace game {

// The hangar's interface, as the scene sets it: the four stat bars (filled images), the Fly
// button, the arrows, the coin and video unlock buttons, the price and name labels, the offer
// to unlock by video when coins are short, and the first-run pointer.
struct Selection_Elements {
    engine::Handle<engine::Image> enginePowerbar;
    engine::Handle<engine::Image> Speedbar;
    engine::Handle<engine::Image> Handlingbar;
    engine::Handle<engine::Image> Weightbar;
    engine::Handle<engine::Button> PlayBtn;
    engine::Handle<engine::GameObject> NextBtn;
    engine::Handle<engine::GameObject> PrevBtn;
    engine::Handle<engine::Button> BuyButton;
    engine::Handle<engine::Button> unlockFree;
    engine::Handle<engine::Text> planePrice;
    engine::Handle<engine::Text> plane_Name;
    engine::Handle<engine::GameObject> Planrewardpenal;
    engine::Handle<engine::GameObject> startTutorial;
};

}  // namespace game
