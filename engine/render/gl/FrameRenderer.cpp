/*
 * Carries a frame from the scene to the screen through up to two offscreen targets. After init has
 * succeeded, render sizes or frees the targets, lets scene_ draw the world, stretches the result
 * if it was drawn at another size, has ui_ draw on top, and now and then sweeps the caches the
 * passes draw from. present, capture and screenshot then read frame_ at targetSize_, the size
 * recorded by the last render, and give up early while frame_ has no framebuffer.
 */
#include "engine/render/gl/FrameRenderer.h"

#include <cstring>
#include <glm/common.hpp>

#include "engine/render/GraphicsSettings.h"
#include "engine/render/gl/PngFile.h"
#include "engine/ui/Pointer.h"

namespace engine::gl {

namespace {

// The world's picture stretched over the frame: a triangle that covers it, one bilinear
// lookup a pixel.
const char* kStretchVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kStretchFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uWorld;
out vec4 fragColor;
void main() {
    fragColor = texture(uWorld, vUv);
}
)";

}  // namespace

// The context must still be current after this body too, because the members' own destructors then
// delete the program, the cached meshes, the instance buffers and the textures.
FrameRenderer::~FrameRenderer() {
    frame_.release();
    world_.release();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// color is a name from one of two separate GL namespaces, and texture says which, so it picks the
// matching delete call. Zeroing the names and the size lets ensure build the target again and
// makes a second release do nothing.
void FrameRenderer::Target::release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color && texture) glDeleteTextures(1, &color);
    if (color && !texture) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
    size = {0, 0};
}

// Names are generated once and kept; a new size only gives them new storage, and an unchanged size
// returns at once, so render can call this each frame. A rebuild leaves the framebuffer bound, so
// the caller must bind the target it wants afterwards.
void FrameRenderer::Target::ensure(glm::ivec2 wanted) {
    if (wanted == size && framebuffer) return;
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        if (texture)
            glGenTextures(1, &color);
        else
            glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wanted.x, wanted.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Only level 0 exists, while GL's default minifying filter expects mipmaps; without this
        // the texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    } else {
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, wanted.x, wanted.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, wanted.x, wanted.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    size = wanted;
}

bool FrameRenderer::init(std::string* error) {
    // epoxy gives the version as ten times the major number plus the minor, so 3.3 reads 33. The
    // second test turns away OpenGL ES.
    if (epoxy_gl_version() < 33 || epoxy_is_desktop_gl() == 0) {
        if (error) *error = "OpenGL 3.3 core is not available";
        return false;
    }
    if (!scene_.init(error) || !ui_.init(error)) return false;
    if (!stretch_.build(kStretchVertex, kStretchFragment, error)) return false;
    // glUniform1i writes to the program in use, hence the bind first. Unit 0 matches the
    // GL_TEXTURE0 that render activates.
    glUseProgram(stretch_.id());
    glUniform1i(stretch_.uniform("uWorld"), 0);
    glUseProgram(0);
    // A core profile will not draw without a vertex array bound, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void FrameRenderer::render(Engine& engine, glm::ivec2 size, float dt) {
    if (size.x <= 0 || size.y <= 0) return;
    if (keepFrames_) {
        frame_.ensure(size);
    } else {
        frame_.release();
    }
    const GLuint frame = keepFrames_ ? frame_.framebuffer : 0;
    targetSize_ = size;
    const float scale = GraphicsSettings::of(engine).renderScale(size);
    // At scale 0.75 a 1280 by 720 frame gives 960 by 540. The lower bound of 1 keeps a tiny frame
    // from rounding to an empty target, and rounding can also bring a small frame back to its full
    // size: 3 by 2 at 0.9 is again 3 by 2 and takes the direct path.
    const glm::ivec2 scaled =
        glm::max(glm::ivec2(glm::round(glm::vec2(size) * scale)), glm::ivec2(1));
    sceneSize_ = scaled;
    if (scaled == size) {
        // Full resolution: straight into the frame.
        world_.release();
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        scene_.render(engine, size, dt, meshes_, textures_, instances_, sceneStats_);
    } else {
        world_.ensure(scaled);
        glBindFramebuffer(GL_FRAMEBUFFER, world_.framebuffer);
        scene_.render(engine, scaled, dt, meshes_, textures_, instances_, sceneStats_);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glViewport(0, 0, size.x, size.y);
        // The triangle replaces every pixel of the frame, so it must not be tested against depth,
        // blended or culled. Depth testing and culling are switched on again below; blending stays
        // off.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(stretch_.id());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, world_.color);
        glBindVertexArray(emptyVao_);
        // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), so the part inside the clip
        // square is the whole frame, with texture coordinates from 0 to 1.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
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
    // Both rectangles have the same size, so nearest filtering copies pixel for pixel.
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
    // glReadPixels delivers the bottom row first, so output row 0 is taken from row height - 1.
    for (int y = 0; y < p.height; ++y)
        std::memcpy(&p.rgba[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(p.height - 1 - y) * row], row);
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;  // the window is opaque
    return p;
}

bool FrameRenderer::screenshot(const std::filesystem::path& path, std::string* error) const {
    if (!frame_.framebuffer) {
        if (error)
            *error = keepFrames_ ? "no frame has been drawn yet"
                                 : "frames are drawn straight to the window and not kept";
        return false;
    }
    return writePng(path, capture(), error);
}

std::string FrameRenderer::rendererName() const {
    // glGetString returns null on an error, and a std::string must not be built from null.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

int FrameRenderer::reportedGraphicsMemoryMB() const {
    // NVIDIA and AMD report the memory of the card; Mesa's software renderer reports none.
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        GLint kb = 0;
        glGetIntegerv(0x9047 /* GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX */, &kb);
        // The driver answers in KB: 8388608 becomes 8192 MB.
        return kb / 1024;
    }
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        // This query writes four integers, so the array must hold four; the first is the free
        // memory in KB.
        GLint info[4] = {};
        glGetIntegerv(0x87FC /* TEXTURE_FREE_MEMORY_ATI */, info);
        return info[0] / 1024;
    }
    return 0;
}

}  // namespace engine::gl
