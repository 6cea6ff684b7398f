/*
 * Builds the turning stage for the models and the camera facing it, and sizes models to fit. The
 * models' parent is a child of the turntable, so whatever is put under it turns too.
 */
#include "content/menus/Showroom.h"

#include <algorithm>

#include "content/looks/TurntableLooks.h"
#include "content/menus/Turntable.h"
#include "engine/render/Components.h"

namespace content {

Showroom buildShowroom(engine::Engine& e) {
    engine::GameObject& room = e.createObject("Showroom");
    engine::GameObject& table = addShowroomLook(e, room);
    table.addComponent<Turntable>();
    Showroom s;
    s.models = &e.createObject("Models", &table);
    s.models->transform().setLocalPosition({0, 0.2f, 0});
    s.camera = &e.createObject("HangarCamera");
    s.camera->transform().setPosition({0.0f, 5.0f, -20.0f});
    s.camera->transform().setEulerAngles({6.0f, 0.0f, 0.0f});
    auto& camera = s.camera->addComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    camera.farClipPlane = 300.0f;
    camera.backgroundColor = {0.05f, 0.08f, 0.13f, 1.0f};
    return s;
}

void fitOnTurntable(engine::GameObject& model, const PlaneEntry& planeData) {
    // The larger dimension becomes 11 metres: length 8 and span 10 give a scale of 1.1. One of
    // them must be above zero.
    model.transform().setLocalScale(
        glm::vec3(kShownPlaneSize / std::max(planeData.length, planeData.wingspan)));
}

}  // namespace content
