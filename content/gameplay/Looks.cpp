#include "content/gameplay/Looks.h"

namespace content {

engine::TextureRef makeTexture(const std::string& name, glm::vec4 color, const std::string& pattern,
                               glm::vec4 secondColor) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->color = color;
    texture->secondColor = secondColor;
    texture->pattern = pattern;
    return texture;
}

engine::MaterialRef makeMaterial(const std::string& name, glm::vec4 color,
                                 const std::string& pattern, glm::vec4 secondColor) {
    auto material = std::make_shared<engine::Material>(name);
    material->color = glm::vec4(1.0f);
    material->setMainTexture(makeTexture(name, color, pattern, secondColor));
    if (color.a < 1.0f) material->blend = engine::BlendMode::Transparent;
    return material;
}

engine::MeshRenderer& addRenderer(engine::GameObject& go, engine::MeshRef mesh,
                                  engine::MaterialRef material) {
    auto& renderer = go.addComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {std::move(material)};
    return renderer;
}

engine::ParticleSystem& addEffect(engine::Engine& e, engine::GameObject& parent,
                                  const std::string& name, const std::string& look, glm::vec4 color,
                                  bool active) {
    engine::GameObject& go = e.createObject(name, &parent);
    auto& effect = go.addComponent<engine::ParticleSystem>();
    effect.look = look;
    effect.startColor = color;
    go.setActive(active);
    return effect;
}

}  // namespace content
