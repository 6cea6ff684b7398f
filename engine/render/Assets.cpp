/*
 * Keeps a material's named properties in maps, one per value type. Reads use find, so asking for
 * an absent name returns a fallback and adds no entry, while writes insert or replace.
 */
#include "engine/render/Assets.h"

namespace engine {

TextureRef Material::getTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(const std::string& property, TextureRef texture) {
    textures_[property] = std::move(texture);
}

float Material::getFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

glm::vec4 Material::getVector(const std::string& property, glm::vec4 fallback) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? fallback : it->second;
}

glm::vec2 Material::getTextureOffset(const std::string& property) const {
    // The main texture's offset lives in the public field, not in the map, so code using the field
    // and code using the name see the same value.
    if (property == "_MainTex") return mainTextureOffset;
    auto it = offsets_.find(property);
    return it == offsets_.end() ? glm::vec2(0.0f) : it->second;
}

void Material::setTextureOffset(const std::string& property, glm::vec2 offset) {
    if (property == "_MainTex") {
        mainTextureOffset = offset;
    } else {
        offsets_[property] = offset;
    }
}

}  // namespace engine
