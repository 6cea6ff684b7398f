#pragma once

#include "engine/core/Engine.h"

namespace content {

// The main menu scene "menu": the plane the player flies on its turntable in the 3D scene
// behind, and on the canvas "MenuCanvas" the menu's buttons ("Menus", with game::MainMenu, the
// daily reward and the pilot badge) and its panels: the daily calendar, the lucky wheel, the
// lottery, the settings, the profile, the pilot card and the exit confirmation. The pages'
// addresses come from the asset "Links".
void buildMenuScene(engine::Engine& e);

}  // namespace content
