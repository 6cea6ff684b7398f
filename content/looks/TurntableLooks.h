#pragma once

#include "engine/core/Engine.h"

namespace content {

// A lit showroom for showing planes off, centred on the object, under its own light (its
// Atmosphere sets the ambient light while it is there): a hangar floor, walls and ceiling
// with lamp strips, and in the middle a turntable 16 m across (child "Turntable", its top at
// 0.5 m) with a glowing rim. Models stood on the returned turntable turn with it; a camera
// about 20 m away at 5 m up frames a plane of 13 m.
engine::GameObject& addShowroomLook(engine::Engine& e, engine::GameObject& go);

}  // namespace content
