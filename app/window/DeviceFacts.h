#pragma once

#include <glm/vec2.hpp>

#include "engine/device/Device.h"

struct SDL_Window;

namespace app::window {

// The graphics memory the game assumes when the driver does not say (Mesa's software
// renderer and most integrated chips do not): 2048 MB, a mid-range device.
inline constexpr int kDefaultGraphicsMemoryMB = 2048;

// Fills the device facts from the machine and the window: system memory, graphics memory
// (`reportedGraphicsMB` when the driver reports it, else the default above), the window's
// drawable size as the screen, the display's density (96 dpi when unknown), the whole window
// as the safe area (a desktop has no notch), landscape or portrait from the window's shape,
// the user's preferred locale ("en-US" form; "en-US" when none is set), and whether the
// machine has a network (a default route that is up).
void readDeviceFacts(engine::DeviceInfo& info, SDL_Window* window, glm::ivec2 drawable,
                     int reportedGraphicsMB);
// Only what follows the window's size: screen size, safe area, orientation.
void updateScreenFacts(engine::DeviceInfo& info, glm::ivec2 drawable);

}  // namespace app::window
