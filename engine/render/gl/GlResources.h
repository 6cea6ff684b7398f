#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Assets.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshInstances.h"
#include "engine/render/gl/TexturePatterns.h"

// OpenGL objects of the renderer. Everything here needs a current OpenGL 3.3 core context.
namespace engine::gl {

// A linked shader program; uniforms looked up once by name.
class Program {
  public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Compiles and links; the message says which stage failed and why.
    bool build(std::string_view vertexSource, std::string_view fragmentSource, std::string* error);
    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

// Meshes uploaded once: interleaved position, normal, texture coordinate and colour
// (attributes 0 to 3), 32-bit indices.
// A mesh is uploaded again only when its `version` changes; one whose owners have all let
// go is deleted at the next sweep.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    MeshBounds bounds;
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> source;
};

class MeshCache {
  public:
    ~MeshCache();
    const GpuMesh* get(const MeshRef& mesh);
    void sweep();
    std::size_t size() const { return meshes_.size(); }
    std::uint64_t uploads() const { return uploads_; }

  private:
    void upload(GpuMesh& g, const Mesh& m);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::uint64_t uploads_ = 0;
};

// Instance lists uploaded once, and again when their version changes: per copy two vec4s,
// (position, turn) and (scale, shade), for attributes 4 and 5. The bounds are the sphere
// round the copies' positions, in the batch's own space.
struct GpuInstances {
    GLuint vbo = 0;
    GLsizei count = 0;
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    float largestScale = 0.0f;
    std::uint64_t version = 0;
    std::weak_ptr<const InstanceList> source;
};

class InstanceCache {
  public:
    ~InstanceCache();
    const GpuInstances* get(const InstanceListRef& list);
    void sweep();
    std::size_t size() const { return lists_.size(); }

  private:
    void upload(GpuInstances& g, const InstanceList& list);
    std::unordered_map<const InstanceList*, GpuInstances> lists_;
};

// Points attributes 4 and 5 of the bound vertex array at an instance buffer (or, with 0,
// switches them off again).
void bindInstanceAttributes(GLuint vbo);

// Textures drawn from their descriptors (see TexturePatterns.h), with mipmaps, repeating;
// drawn again when the descriptor changes. Interface sprites by name. A white texture for
// untextured drawing.
class TextureCache {
  public:
    ~TextureCache();
    GLuint white();
    GLuint get(const TextureRef& texture);
    struct Sprite {
        GLuint id = 0;
        int border = 0;
        int width = 0, height = 0;
    };
    const Sprite& sprite(const std::string& name);
    void sweep();
    std::uint64_t uploads() const { return uploads_; }

  private:
    struct Entry {
        GLuint id = 0;
        std::weak_ptr<const Texture> source;
        Texture seen;  // the descriptor it was drawn from
    };
    std::unordered_map<const Texture*, Entry> textures_;
    std::unordered_map<std::string, Sprite> sprites_;
    GLuint white_ = 0;
    std::uint64_t uploads_ = 0;
};

// Uploads an RGBA picture (rows from the top) as a texture whose v runs up the picture.
GLuint uploadPicture(const Pixels& pixels, bool mipmaps, bool repeat);

}  // namespace engine::gl
