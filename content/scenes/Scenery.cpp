#include "content/scenes/Scenery.h"

#include "content/gameplay/Looks.h"
#include "engine/render/Components.h"
#include "game/gameplay/CutSceneCamera.h"

namespace content {

engine::GameObject& buildScenery(engine::Engine& e, std::string_view level, glm::vec4 sky) {
    engine::RenderSettings::setSkybox(
        makeMaterial("Film Sky", sky, "gradient", {0.85f, 0.9f, 1.0f, 1.0f}));
    engine::GameObject& sun = e.createObject("Sun");
    sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<engine::Light>();
    engine::GameObject& ground = e.instantiate(level);
    ground.setActive(true);
    return ground;
}

engine::GameObject& addEnvironment(engine::Engine& e, std::string_view path) {
    engine::GameObject& environment = e.instantiate(path);
    environment.setActive(true);
    return environment;
}

engine::GameObject& filmCamera(engine::Engine& e, engine::GameObject* parent,
                               const std::string& name, std::vector<glm::vec3> path,
                               glm::vec3 lookAt, float seconds) {
    engine::GameObject& go = e.createObject(name, parent);
    go.transform().setPosition(path.front());
    auto& camera = go.addComponent<engine::Camera>();
    camera.depth = 5.0f;
    camera.farClipPlane = 6000.0f;
    auto& shot = go.addComponent<game::CutSceneCamera>();
    shot.path = std::move(path);
    shot.lookAt = lookAt;
    shot.duration = seconds;
    return go;
}

}  // namespace content
