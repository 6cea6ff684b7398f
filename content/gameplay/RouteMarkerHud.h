#pragma once

#include "engine/core/Engine.h"

namespace content {

// The pointer to the next ring, on a canvas of its own ("RouteMarker", under the heads-up
// display's panels and hidden under a cut-scene's shots): "RouteMarker/Pointer" holds the
// arrow ("Arrow") and the distance ("Distance") that its NextMarkerPointer keeps up to date.
void buildRouteMarkerHud(engine::Engine& e);

}  // namespace content
