#pragma once

#include <string>

#include "content/gameplay/PlaneCatalog.h"
#include "engine/core/Engine.h"
#include "engine/render/Assets.h"

namespace content {

// The lit showroom of the hangars and the skins screen: the room "Showroom" with its turntable
// ("Showroom/Turntable", turning) and the models on it under "Showroom/Turntable/Models", and
// the camera "HangarCamera" that frames them.
struct Showroom {
    engine::GameObject* models = nullptr;
    engine::GameObject* camera = nullptr;
};
Showroom buildShowroom(engine::Engine& e);

// Every model is shown at about this size (metres, its length or span, whichever is larger).
constexpr float kShownPlaneSize = 11.0f;
// Scales a plane's model on the turntable to the shown size.
void fitOnTurntable(engine::GameObject& model, const PlaneEntry& planeData);

}  // namespace content
