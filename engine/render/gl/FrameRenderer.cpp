#include "engine/render/gl/FrameRenderer.h"

#include <cstring>

#include "engine/render/gl/PngFile.h"
#include "engine/ui/Pointer.h"

namespace engine::gl {

FrameRenderer::~FrameRenderer() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

bool FrameRenderer::init(std::string* error) {
    if (epoxy_gl_version() < 33 || epoxy_is_desktop_gl() == 0) {
        if (error) *error = "OpenGL 3.3 core is not available";
        return false;
    }
    if (!scene_.init(error) || !ui_.init(error)) return false;
    return true;
}

void FrameRenderer::ensureTarget(glm::ivec2 size) {
    if (size == targetSize_ && framebuffer_) return;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    targetSize_ = size;
}

void FrameRenderer::render(Engine& engine, glm::ivec2 size, float dt) {
    if (size.x <= 0 || size.y <= 0) return;
    ensureTarget(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    scene_.render(engine, size, dt, meshes_, textures_, sceneStats_);
    ui_.render(engine, Pointer::of(engine), size, textures_, uiStats_);
    // Now and then, let go of the meshes and textures nothing uses any more.
    if (++frames_ % 120 == 0) {
        meshes_.sweep();
        textures_.sweep();
    }
}

void FrameRenderer::present(GLuint window) {
    if (!framebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    glBlitFramebuffer(0, 0, targetSize_.x, targetSize_.y, 0, 0, targetSize_.x, targetSize_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, window);
}

Pixels FrameRenderer::capture() const {
    if (!framebuffer_) return {};
    Pixels p(targetSize_.x, targetSize_.y);
    std::vector<std::uint8_t> bottomUp(p.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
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
    if (!framebuffer_) {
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
