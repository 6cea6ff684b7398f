#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/inspect/TypeInfo.h"

namespace engine {

// A picture by name. Content describes it (a colour and a pattern the app generates: there are
// no image files), the app makes the texture.
struct Texture {
    std::string name;
    glm::vec4 color{1.0f};
    glm::vec4 secondColor{0.8f, 0.8f, 0.8f, 1.0f};
    std::string pattern = "plain";  // plain, checker, stripes, noise, runway, ...
    int width = 64;
    int height = 64;
};
using TextureRef = std::shared_ptr<Texture>;

// Triangles with normals and texture coordinates, built in code; optionally a colour per
// vertex, which multiplies the material's (white where there is none).
struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    std::uint64_t version = 0;  // raised when the geometry changes
};
using MeshRef = std::shared_ptr<Mesh>;

enum class BlendMode { Opaque, Transparent, Additive };

// A material as the scenes share it: a colour, named texture properties ("_MainTex",
// "_DetailAlbedoMap", "_EmissionMap", ...), the main texture's offset and scale, named floats.
// Changing a shared material changes every renderer that uses it.
class Material {
  public:
    explicit Material(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    glm::vec4 color{1.0f};
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    BlendMode blend = BlendMode::Opaque;
    bool unlit = false;

    TextureRef mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(TextureRef t) { setTexture("_MainTex", std::move(t)); }
    TextureRef getTexture(const std::string& property) const;
    void setTexture(const std::string& property, TextureRef texture);
    bool hasTexture(const std::string& property) const { return textures_.count(property) > 0; }
    const std::map<std::string, TextureRef>& textures() const { return textures_; }
    float getFloat(const std::string& property, float fallback = 0.0f) const;
    void setFloat(const std::string& property, float value) { floats_[property] = value; }
    glm::vec4 getVector(const std::string& property, glm::vec4 fallback = glm::vec4(0.0f)) const;
    void setVector(const std::string& property, glm::vec4 value) { vectors_[property] = value; }
    glm::vec2 getTextureOffset(const std::string& property) const;
    void setTextureOffset(const std::string& property, glm::vec2 offset);

  private:
    std::string name_;
    std::map<std::string, TextureRef> textures_;
    std::map<std::string, float> floats_;
    std::map<std::string, glm::vec4> vectors_;
    std::map<std::string, glm::vec2> offsets_;
};
using MaterialRef = std::shared_ptr<Material>;

template <class T>
requires(std::is_same_v<T, Texture> || std::is_same_v<T, Material> ||
         std::is_same_v<T, Mesh>) struct ValueTraits<std::shared_ptr<T>> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value to(const std::shared_ptr<T>& p) {
        if (!p) return std::string();
        if constexpr (std::is_same_v<T, Material>) {
            return p->name();
        } else {
            return p->name;
        }
    }
    static std::shared_ptr<T> from(const Value&) {
        throw EngineError("assets are set by the scene, not by name");
    }
};

}  // namespace engine
