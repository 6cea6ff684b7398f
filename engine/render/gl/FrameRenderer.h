#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/render/gl/UiRenderer.h"

namespace engine::gl {

// Draws whole frames: the world through the main camera, then the interfaces over it, into
// a frame target of its own that is then copied to the window. Keeping the frame lets a
// screenshot read the frame just drawn after it has been shown; without it (`keepFrames`
// false: interactive play), frames are drawn straight into the window, which saves a copy of
// every pixel each frame. Needs a current OpenGL 3.3
// core context for all of its life.
//
// The world is drawn at the render scale of the engine's graphics settings: below 1 into a
// smaller target of its own (its colour a texture), stretched with bilinear filtering over the
// frame by a pass of one texture lookup a pixel; the interfaces are then drawn over it at the
// frame's full resolution, so their text stays sharp at any scale.
class FrameRenderer {
  public:
    FrameRenderer() = default;
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The message says what is missing (the OpenGL version, a shader that did not build).
    bool init(std::string* error);
    // Draws one frame of `size` pixels into the frame target; `dt` (game seconds) moves the
    // particles.
    void render(Engine& engine, glm::ivec2 size, float dt);
    // Copies the frame to the framebuffer `window` (0: the window's own), to be shown. When
    // frames are not kept, they are already there.
    void present(GLuint window = 0);
    void keepFrames(bool keep) { keepFrames_ = keep; }
    bool keepsFrames() const { return keepFrames_; }
    // The frame last drawn, rows from the top.
    Pixels capture() const;
    bool screenshot(const std::filesystem::path& path, std::string* error) const;

    const SceneStats& sceneStats() const { return sceneStats_; }
    // The pixels the world was last drawn at, and the frame's.
    glm::ivec2 sceneSize() const { return sceneSize_; }
    glm::ivec2 frameSize() const { return targetSize_; }
    const UiStats& uiStats() const { return uiStats_; }
    const MeshCache& meshes() const { return meshes_; }
    const TextureCache& textures() const { return textures_; }
    bool hasFont() const { return ui_.hasFont(); }
    // The driver's own name for itself ("llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string rendererName() const;
    // Graphics memory in MB where the driver reports it, else 0.
    int reportedGraphicsMemoryMB() const;

  private:
    // A framebuffer with depth; its colour a renderbuffer, or a texture to be drawn from.
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        bool texture = false;
        glm::ivec2 size{0, 0};
        void ensure(glm::ivec2 wanted);
        void release();
    };
    Target frame_, world_{0, 0, 0, true};
    Program stretch_;
    GLuint emptyVao_ = 0;
    SceneRenderer scene_;
    UiRenderer ui_;
    MeshCache meshes_;
    TextureCache textures_;
    InstanceCache instances_;
    SceneStats sceneStats_;
    UiStats uiStats_;
    glm::ivec2 targetSize_{0, 0};
    glm::ivec2 sceneSize_{0, 0};
    int frames_ = 0;
    bool keepFrames_ = true;
};

}  // namespace engine::gl
