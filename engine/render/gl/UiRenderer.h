#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/ui/Pointer.h"

namespace engine::gl {

struct UiStats {
    int quads = 0;
    int drawCalls = 0;
    int glyphs = 0;
};

// Draws the screen-space interfaces over the world, in the pointer's layout order (so what is
// drawn on top is what takes the click):
// - images: their colour, times the widget's state colour when the image is a widget's own
//   (normal, highlighted, pressed, disabled); a sprite by name (see spritePicture), nine-sliced
//   when the sprite has borders; filled images show `fillAmount` (horizontal from the left,
//   vertical from the bottom, radial clockwise from the top);
// - texts in DejaVu Sans (bold when asked), wrapped and aligned in their rect;
// - sliders as a track, a fill up to the value and a round handle, over their own image;
// - input fields: their text, in the style of their child named "Text" (whose own text it
//   replaces) or dark and left-aligned when there is none, a child named "Placeholder" only
//   while the field is empty, and a blinking caret while the field has focus;
// - interface particles: a burst of their sprite while they play;
// - scroll views clip what lies inside them to their rect.
class UiRenderer {
  public:
    bool init(std::string* error);
    bool hasFont() const { return atlas_.loaded(); }
    void render(Engine& engine, Pointer& pointer, glm::ivec2 size, TextureCache& textures,
                UiStats& stats);
    GlyphAtlas& atlas() { return atlas_; }

  private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        float mode;  // 0 picture, 1 distance-field text
    };
    struct Batch {
        GLuint texture;
        int first;
        int count;
        bool clipped;
        glm::ivec4 scissor;
    };
    void use(GLuint texture, bool clipped, glm::ivec4 scissor);
    // A quad of the element's frame (min, max) with texture corners, mapped to the screen.
    // A bright frame just outside a widget: the keyboard's focus.
    void drawFocusFrame(const UiElement& e, TextureCache& textures);
    void quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
              float mode = 0.0f);
    void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc,
                  glm::vec4 color);
    void drawImage(const UiElement& e, const Image& image, glm::vec4 tint, TextureCache& textures);
    void drawText(const std::string& text, const Text& style, const Rect& rect, float alpha,
                  bool caret, TextAnchor alignment);
    void drawFieldText(const std::string& text, const Text& style, const Rect& rect, bool caret);
    void drawSlider(const UiElement& e, const Slider& slider, glm::vec4 tint,
                    TextureCache& textures);
    void drawParticles(const UiElement& e, const UIParticles& particles, TextureCache& textures);

    Program program_, textProgram_;
    GLuint vao_ = 0, vbo_ = 0, atlasTexture_ = 0;
    std::size_t capacity_ = 0;
    GlyphAtlas atlas_;
    TextBlock block_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    // The element being drawn: its frame-to-canvas map and the canvas scale.
    UiAffine map_;
    float scale_ = 1.0f;
    float time_ = 0.0f;
    int glyphCount_ = 0;
    bool clipped_ = false;
    glm::ivec4 scissor_{0};
    int screenHeight_ = 0;
};

}  // namespace engine::gl
