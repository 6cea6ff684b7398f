/*
 * Turns engine assets into OpenGL objects and keeps them for reuse between frames. The mesh,
 * instance and texture caches share one scheme: the asset's address is the key, a weak pointer
 * tells whether that asset still lives, and a version or a copy of the descriptor tells whether it
 * has changed. get uploads when one of these checks fails and otherwise returns what is stored,
 * while sweep deletes entries whose asset is gone. Sprites are keyed by name instead and stay
 * until the cache is destroyed. Pointers from a get stay good only until the next sweep.
 */
#include "engine/render/gl/GlResources.h"

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>

#include "engine/render/gl/TexturePatterns.h"

namespace engine::gl {

// --- programs -------------------------------------------------------------------------------

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

namespace {

// Returns 0 on failure, with the stage and the driver's log in error if the caller passed one; the
// failed shader is already deleted by then.
GLuint compile(GLenum stage, std::string_view source, std::string* error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed along because a string_view need not end in a zero byte.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error)
            *error =
                std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Stops at the first stage that fails, and deletes the vertex shader if the fragment shader does
// not compile, so a failed build leaves no shader behind.
bool Program::build(std::string_view vertexSource, std::string_view fragmentSource,
                    std::string* error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // GL only marks an attached shader for deletion, so the program keeps both until it is deleted
    // itself, and no later cleanup is needed.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        if (error) *error = std::string("link: ") + log;
        glDeleteProgram(id_);
        // With id_ back at 0 the destructor has nothing to delete, and id() does not hand out a
        // dead name.
        id_ = 0;
        return false;
    }
    return true;
}

// --- meshes ---------------------------------------------------------------------------------

MeshCache::~MeshCache() {
    for (auto& [key, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
}

// Serves first uploads and changed geometry alike: the GL names are made once, and glBufferData
// then replaces the old contents whatever their size. The attribute layout is stored in the vertex
// array, so drawing needs only that one bind.
void MeshCache::upload(GpuMesh& g, const Mesh& m) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    // 3 position, 3 normal, 2 texture coordinate and 4 colour floats make 12, or 48 bytes a
    // vertex. The copies below and the attribute pointers use the same float offsets 0, 3, 6 and 8
    // and must change together.
    constexpr std::size_t kFloats = 12;
    const std::size_t n = m.positions.size();
    std::vector<float> interleaved(n * kFloats);
    for (std::size_t i = 0; i < n; ++i) {
        float* v = &interleaved[i * kFloats];
        std::memcpy(v, &m.positions[i], sizeof(float) * 3);
        // Normals, texture coordinates and colours may be shorter than the positions or absent.
        // Missing entries become an upward normal, coordinate (0, 0) and white.
        const glm::vec3 normal = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
        std::memcpy(v + 3, &normal, sizeof(float) * 3);
        const glm::vec2 uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0.0f);
        std::memcpy(v + 6, &uv, sizeof(float) * 2);
        const glm::vec4 color = i < m.colors.size() ? m.colors[i] : glm::vec4(1.0f);
        std::memcpy(v + 8, &color, sizeof(float) * 4);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // The index buffer binding belongs to the bound vertex array, so this has to come after
    // glBindVertexArray and before it is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(8 * sizeof(float)));
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(m.indices.size());
    g.bounds = boundsOf(m);
    g.version = m.version;
    ++uploads_;
}

// Returns null for a missing mesh or one without indices or positions, so callers must check. The
// returned entry keeps its address while other meshes are added, as an unordered_map does not move
// its elements.
const GpuMesh* MeshCache::get(const MeshRef& mesh) {
    if (!mesh || mesh->indices.empty() || mesh->positions.empty()) return nullptr;
    auto [it, fresh] = meshes_.try_emplace(mesh.get());
    GpuMesh& g = it->second;
    // An address reused by a new mesh, or new geometry: upload again.
    if (fresh || g.source.expired() || g.version != mesh->version) {
        g.source = mesh;
        upload(g, *mesh);
    }
    return &g;
}

// erase returns the following entry, so the iterator moves forward by hand only when nothing was
// removed.
void MeshCache::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// --- instances ------------------------------------------------------------------------------

InstanceCache::~InstanceCache() {
    for (auto& [key, g] : lists_) glDeleteBuffers(1, &g.vbo);
}

// Besides filling the buffer, works out a sphere from the box round the positions. Copies at (0,
// 0, 0) and (6, 8, 0) give centre (3, 4, 0) and radius 5. The mesh's own extent is not included;
// largestScale records how much the copies can enlarge it.
void InstanceCache::upload(GpuInstances& g, const InstanceList& list) {
    if (!g.vbo) glGenBuffers(1, &g.vbo);
    // The items are uploaded as raw memory, so a field added to MeshInstance would shift what
    // attributes 4 and 5 read. This stops the build instead.
    static_assert(sizeof(MeshInstance) == 8 * sizeof(float));
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.items.size() * sizeof(MeshInstance)),
                 list.items.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    g.count = static_cast<GLsizei>(list.items.size());
    glm::vec3 lo(0.0f), hi(0.0f);
    g.largestScale = 0.0f;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const MeshInstance& it = list.items[i];
        // The first position replaces the zeros in lo and hi, otherwise the origin would always be
        // counted into the box.
        lo = i == 0 ? it.position : glm::min(lo, it.position);
        hi = i == 0 ? it.position : glm::max(hi, it.position);
        g.largestScale = std::max({g.largestScale, it.scale.x, it.scale.y, it.scale.z});
    }
    g.center = (lo + hi) * 0.5f;
    g.radius = glm::length(hi - lo) * 0.5f;
    g.version = list.version;
}

// Empty lists return null and are never stored. The checks are those of MeshCache::get: a new
// entry, an address taken over by another list, or a new version leads to an upload.
const GpuInstances* InstanceCache::get(const InstanceListRef& list) {
    if (!list || list->items.empty()) return nullptr;
    auto [it, fresh] = lists_.try_emplace(list.get());
    GpuInstances& g = it->second;
    if (fresh || g.source.expired() || g.version != list->version) {
        g.source = list;
        upload(g, *list);
    }
    return &g;
}

void InstanceCache::sweep() {
    for (auto it = lists_.begin(); it != lists_.end();) {
        if (it->second.source.expired()) {
            glDeleteBuffers(1, &it->second.vbo);
            it = lists_.erase(it);
        } else {
            ++it;
        }
    }
}

// Changes the vertex array bound at the time of the call, so that must be bound first. Switching
// the arrays off matters when the same mesh is next drawn without instances, since its vertex
// array would otherwise still read the old instance buffer.
void bindInstanceAttributes(GLuint vbo) {
    if (!vbo) {
        glDisableVertexAttribArray(4);
        glDisableVertexAttribArray(5);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = sizeof(MeshInstance);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    // A divisor of 1 moves the attribute on once per copy rather than once per vertex.
    glVertexAttribDivisor(4, 1);
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(5, 1);
    // The attribute pointers have already recorded the buffer, so unbinding it here does not
    // detach it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// --- textures -------------------------------------------------------------------------------

GLuint uploadPicture(const Pixels& pixels, bool mipmaps, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Texture rows run from v = 0 up, picture rows from the top: upload them reversed.
    const std::size_t row = static_cast<std::size_t>(pixels.width) * 4;
    // In a picture three rows high, rows 0, 1 and 2 of the copy come from rows 2, 1 and 0.
    std::vector<std::uint8_t> flipped(pixels.rgba.size());
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &pixels.rgba[static_cast<std::size_t>(pixels.height - 1 - y) * row], row);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.data());
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Level 0 must be filled before the smaller levels are generated from it. Without mipmaps the
    // minifying filter has to be a plain one, or the texture would be incomplete.
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return id;
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
    for (auto& [key, s] : sprites_) glDeleteTextures(1, &s.id);
    if (white_) glDeleteTextures(1, &white_);
}

// Made on first use as a single pixel; get returns it for a null texture, so untextured surfaces
// can go through the same shader lookup.
GLuint TextureCache::white() {
    if (!white_) {
        Pixels p(1, 1);
        p.set(0, 0, glm::vec4(1.0f));
        white_ = uploadPicture(p, false, true);
    }
    return white_;
}

namespace {
// Decides whether get draws a texture again. A change in a field that is not compared here leaves
// the old picture in use.
bool sameDescriptor(const Texture& a, const Texture& b) {
    return a.color == b.color && a.secondColor == b.secondColor && a.width == b.width &&
           a.height == b.height && a.pattern == b.pattern;
}
}  // namespace

GLuint TextureCache::get(const TextureRef& texture) {
    if (!texture) return white();
    auto [it, fresh] = textures_.try_emplace(texture.get());
    Entry& e = it->second;
    if (fresh || e.source.expired() || !sameDescriptor(e.seen, *texture)) {
        // A new entry has id 0 and nothing to delete; a changed or reused one must drop its old
        // texture before the name is overwritten.
        if (e.id) glDeleteTextures(1, &e.id);
        e.id = uploadPicture(texturePixels(*texture), true, true);
        e.source = texture;
        // A copy is kept because the live descriptor can be edited in place, and comparing it with
        // itself would show no change.
        e.seen = *texture;
        ++uploads_;
    }
    return e.id;
}

// The picture is made on the first request for a name and never refreshed. sweep leaves sprites
// alone, so the reference lasts as long as the cache.
const TextureCache::Sprite& TextureCache::sprite(const std::string& name) {
    auto [it, fresh] = sprites_.try_emplace(name);
    if (fresh) {
        const SpritePicture picture = spritePicture(name);
        // Interface pictures are drawn near their own size: no mipmaps, so each pixel takes
        // one bilinear lookup instead of two.
        it->second.id = uploadPicture(picture.pixels, false, false);
        it->second.border = picture.border;
        it->second.width = picture.pixels.width;
        it->second.height = picture.pixels.height;
        ++uploads_;
    }
    return it->second;
}

void TextureCache::sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
