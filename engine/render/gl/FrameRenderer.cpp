#include "engine/render/gl/FrameRenderer.h"

#include <cstring>
#include <glm/common.hpp>

#include "engine/render/GraphicsSettings.h"
#include "engine/render/gl/PngFile.h"
#include "engine/ui/Pointer.h"

namespace engine::gl {

FrameRenderer::~FrameRenderer() {
    frame_.release();
    world_.release();
}

void FrameRenderer::Target::release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
    size = {0, 0};
}

void FrameRenderer::Target::ensure(glm::ivec2 wanted) {
    if (wanted == size && framebuffer) return;
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, wanted.x, wanted.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, wanted.x, wanted.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    size = wanted;
}

bool FrameRenderer::init(std::string* error) {
    if (epoxy_gl_version() < 33 || epoxy_is_desktop_gl() == 0) {
        if (error) *error = "OpenGL 3.3 core is not available";
        return false;
    }
    if (!scene_.init(error) || !ui_.init(error)) return false;
    return true;
}

void FrameRenderer::render(Engine& engine, glm::ivec2 size, float dt) {
    if (size.x <= 0 || size.y <= 0) return;
    frame_.ensure(size);
    targetSize_ = size;
    const float scale = GraphicsSettings::of(engine).renderScale(size);
    const glm::ivec2 scaled =
        glm::max(glm::ivec2(glm::round(glm::vec2(size) * scale)), glm::ivec2(1));
    sceneSize_ = scaled;
    if (scaled == size) {
        // Full resolution: straight into the frame.
        world_.release();
        glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
        scene_.render(engine, size, dt, meshes_, textures_, instances_, sceneStats_);
    } else {
        world_.ensure(scaled);
        glBindFramebuffer(GL_FRAMEBUFFER, world_.framebuffer);
        scene_.render(engine, scaled, dt, meshes_, textures_, instances_, sceneStats_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, world_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer);
        glBlitFramebuffer(0, 0, scaled.x, scaled.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    }
    glViewport(0, 0, size.x, size.y);
    ui_.render(engine, Pointer::of(engine), size, textures_, uiStats_);
    // Now and then, let go of the meshes and textures nothing uses any more.
    if (++frames_ % 120 == 0) {
        meshes_.sweep();
        textures_.sweep();
        instances_.sweep();
    }
}

void FrameRenderer::present(GLuint window) {
    if (!frame_.framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    glBlitFramebuffer(0, 0, targetSize_.x, targetSize_.y, 0, 0, targetSize_.x, targetSize_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, window);
}

Pixels FrameRenderer::capture() const {
    if (!frame_.framebuffer) return {};
    Pixels p(targetSize_.x, targetSize_.y);
    std::vector<std::uint8_t> bottomUp(p.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, p.width, p.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const std::size_t row = static_cast<std::size_t>(p.width) * 4;
    for (int y = 0; y < p.height; ++y)
        std::memcpy(&p.rgba[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(p.height - 1 - y) * row], row);
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;  // the window is opaque
    return p;
}

bool FrameRenderer::screenshot(const std::filesystem::path& path, std::string* error) const {
    if (!frame_.framebuffer) {
        if (error) *error = "no frame has been drawn yet";
        return false;
    }
    return writePng(path, capture(), error);
}

std::string FrameRenderer::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

int FrameRenderer::reportedGraphicsMemoryMB() const {
    // NVIDIA and AMD report the memory of the card; Mesa's software renderer reports none.
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        GLint kb = 0;
        glGetIntegerv(0x9047 /* GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX */, &kb);
        return kb / 1024;
    }
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        GLint info[4] = {};
        glGetIntegerv(0x87FC /* TEXTURE_FREE_MEMORY_ATI */, info);
        return info[0] / 1024;
    }
    return 0;
}

}  // namespace engine::gl
