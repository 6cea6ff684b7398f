/*
 * Makes the textures, materials and child objects that the look helpers are put together from. A
 * texture here is only a description (pattern, two colours, size); the three material makers wrap
 * one and differ in where they put the colour's alpha and in how they blend. addShape creates a
 * child and hands it to addRenderer, while addEffect does the like for particles. Each call makes
 * new objects and shares nothing with earlier calls.
 */
#include "content/gameplay/Looks.h"

namespace content {

namespace {

// Patterns with fine lines or many cells need more pixels than a plain blend.
int textureSizeFor(const std::string& pattern) {
    if (pattern == "runway" || pattern == "road") return 256;
    if (pattern == "windows" || pattern == "bricks" || pattern == "panels" ||
        pattern == "concrete" || pattern == "arrow" || pattern == "hazard" || pattern == "checker")
        return 128;
    if (pattern == "plain") return 4;
    // A pattern not named above, such as "gradient", ends up here without an error.
    return 64;
}

}  // namespace

engine::TextureRef makeTexture(const std::string& name, glm::vec4 color, const std::string& pattern,
                               glm::vec4 secondColor) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->color = color;
    texture->secondColor = secondColor;
    texture->pattern = pattern;
    texture->width = texture->height = textureSizeFor(pattern);
    return texture;
}

engine::MaterialRef makeMaterial(const std::string& name, glm::vec4 color,
                                 const std::string& pattern, glm::vec4 secondColor) {
    auto material = std::make_shared<engine::Material>(name);
    // The tint stays white because the colour is already in the texture; putting it in both places
    // would multiply it by itself and darken it.
    material->color = glm::vec4(1.0f);
    material->setMainTexture(makeTexture(name, color, pattern, secondColor));
    // Any alpha below 1 switches to blending and turns face culling off, so the far side of a
    // see-through shape is drawn too.
    if (color.a < 1.0f) {
        material->blend = engine::BlendMode::Transparent;
        material->setFloat("_Cull", 0.0f);
    }
    // Matte by default: painted walls, ground and bark do not shine.
    material->setFloat("_Glossiness", 0.15f);
    return material;
}

engine::MaterialRef makeGlowMaterial(const std::string& name, glm::vec4 color, float strength) {
    auto material = std::make_shared<engine::Material>(name);
    // The texture is made opaque and the alpha is put on the material's tint further down. The
    // same texture serves as base and emission map, which is what makes the glow take the
    // material's own colour.
    const engine::TextureRef texture = makeTexture(name, glm::vec4(glm::vec3(color), 1.0f));
    material->setMainTexture(texture);
    material->setTexture("_EmissionMap", texture);
    material->setFloat("_Emission", strength);
    material->setFloat("_Glossiness", 0.5f);
    if (color.a < 1.0f) {
        material->color.a = color.a;
        material->blend = engine::BlendMode::Transparent;
        material->setFloat("_Cull", 0.0f);
    }
    return material;
}

engine::MaterialRef makeClearMaterial(const std::string& name, glm::vec4 color,
                                      const std::string& pattern, glm::vec4 secondColor,
                                      bool additive) {
    auto material = std::make_shared<engine::Material>(name);
    // The first colour's alpha goes into the tint, so 0.3 gives a tint alpha of 0.3 over a texture
    // colour with alpha 1. The second colour keeps its own alpha in the texture, so the two parts
    // of a pattern can differ in opacity.
    material->color = glm::vec4(1.0f, 1.0f, 1.0f, color.a);
    material->setMainTexture(makeTexture(name, glm::vec4(glm::vec3(color), 1.0f), pattern,
                                         glm::vec4(glm::vec3(secondColor), secondColor.a)));
    // Blending is chosen even when the alpha is 1, unlike in the two makers above.
    material->blend = additive ? engine::BlendMode::Additive : engine::BlendMode::Transparent;
    material->setFloat("_Cull", 0.0f);
    material->setFloat("_Glossiness", 0.6f);
    return material;
}

// Adds a new renderer on each call and replaces nothing. The mesh and material are taken by value
// and moved in, so a caller that passes copies keeps its own references.
engine::MeshRenderer& addRenderer(engine::GameObject& go, engine::MeshRef mesh,
                                  engine::MaterialRef material) {
    auto& renderer = go.addComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {std::move(material)};
    return renderer;
}

engine::GameObject& addShape(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                             engine::MeshRef mesh, engine::MaterialRef material,
                             glm::vec3 position) {
    engine::GameObject& go = e.createObject(name, &parent);
    go.transform().setLocalPosition(position);
    addRenderer(go, std::move(mesh), std::move(material));
    return go;
}

engine::ParticleSystem& addEffect(engine::Engine& e, engine::GameObject& parent,
                                  const std::string& name, const std::string& look, glm::vec4 color,
                                  bool active) {
    engine::GameObject& go = e.createObject(name, &parent);
    auto& effect = go.addComponent<engine::ParticleSystem>();
    effect.look = look;
    effect.startColor = color;
    // The switch is on the child object, not on the effect: code that holds the returned component
    // must activate its object to show it.
    go.setActive(active);
    return effect;
}

}  // namespace content
