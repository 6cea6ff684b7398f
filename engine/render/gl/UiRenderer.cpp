/*
 * Turns one frame's laid-out interface elements into a list of coloured, textured triangles and
 * draws them in batches. render walks the elements in layout order; the drawing functions call use
 * to choose texture and clipping, then quad or triangle to append vertices in screen pixels. Only
 * neighbouring pieces with equal texture and clipping share a batch, so later elements still cover
 * earlier ones. The walk keeps its context in map_, scale_, clipped_ and scissor_, which must be
 * set before an element is drawn. The vertices and the glyph atlas are uploaded after the walk,
 * and init must have succeeded before.
 */
#include "engine/render/gl/UiRenderer.h"

#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

// Positions arrive in pixels from the lower left corner, y up, and are mapped to -1..1: on a
// screen 1920 wide, x 960 becomes 0.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pictures and text are drawn by programs of their own (a batch is one or the other, by its
// texture), so no pixel pays for the other's work.
const char* kUiPictureFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The atlas holds distances, with the glyph's outline at 0.5. fwidth tells how much the distance
// changes over one screen pixel, so the soft edge stays about as wide at any text size: a change
// of 0.1 gives w = 0.07, and alpha rises from 0 at 0.43 to 1 at 0.57. The minimum of 0.004 keeps
// the two limits of smoothstep apart where the distance is flat.
const char* kUiTextFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.7, 0.004);
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
}
)";

glm::vec4 stateColor(const Selectable& s, WidgetState state) {
    switch (state) {
        case WidgetState::Highlighted:
            return s.highlightedColor;
        case WidgetState::Pressed:
            return s.pressedColor;
        case WidgetState::Disabled:
            return s.disabledColor;
        case WidgetState::Normal:
            break;
    }
    return s.normalColor;
}

// A repeatable pseudo-random number in 0..1, both ends included, made from the low 24 bits of a
// mixed integer. The same index and salt give the same result in every frame, which lets
// drawParticles recompute a particle instead of storing it; different salts give one index several
// unrelated values.
float hash01(int i, int salt) {
    std::uint32_t x =
        static_cast<std::uint32_t>(i) * 747796405u + static_cast<std::uint32_t>(salt) * 2891336453u;
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    return static_cast<float>(x & 0xffffff) / 16777215.0f;
}

}  // namespace

bool UiRenderer::init(std::string* error) {
    if (!program_.build(kUiVertex, kUiPictureFragment, error)) return false;
    if (!textProgram_.build(kUiVertex, kUiTextFragment, error)) return false;
    // The sampler's texture unit is part of each program's state, so it is set once here; render
    // then binds its textures to unit 0.
    for (const Program* p : {&program_, &textProgram_}) {
        glUseProgram(p->id());
        glUniform1i(p->uniform("uTexture"), 0);
    }
    glUseProgram(0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The offsets 0, 8, 16 and 32 follow the order and sizes of Vertex's fields, and the attribute
    // numbers follow the vertex shader. A change to one of the three needs the others changed too.
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(16));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(32));
    glBindVertexArray(0);
    atlas_.load();  // without the font, texts are not drawn
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // render uploads just one level, and GL's default minifying filter expects mipmaps, without
    // which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Must run before quad or triangle, as both add to the last batch. Only that last batch is
// compared: joining an older one would change what covers what. The scissor of unclipped batches
// is ignored, so a stale value does not split them.
void UiRenderer::use(GLuint texture, bool clipped, glm::ivec4 scissor) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.clipped == clipped &&
            (!clipped || last.scissor == scissor))
            return;
    }
    batches_.push_back({texture, static_cast<int>(vertices_.size()), 0, clipped, scissor});
}

void UiRenderer::quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                      glm::vec4 color, float mode) {
    // Each corner is mapped on its own, so a rotated or skewed element keeps its shape. The map
    // leads to canvas units and scale_ from there to pixels.
    const glm::vec2 p00 = map_.apply(min) * scale_, p10 = map_.apply({max.x, min.y}) * scale_,
                    p01 = map_.apply({min.x, max.y}) * scale_, p11 = map_.apply(max) * scale_;
    const Vertex v00{p00, uvMin, color, mode}, v10{p10, {uvMax.x, uvMin.y}, color, mode},
        v01{p01, {uvMin.x, uvMax.y}, color, mode}, v11{p11, uvMax, color, mode};
    // Two triangles sharing the diagonal from min to max; there is no index buffer, so those two
    // corners are stored twice.
    vertices_.insert(vertices_.end(), {v00, v10, v11, v00, v11, v01});
    batches_.back().count += 6;
}

void UiRenderer::triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 ua, glm::vec2 ub,
                          glm::vec2 uc, glm::vec4 color) {
    // Same mapping as in quad, but the three corners are free, as the radial fill needs.
    vertices_.push_back({map_.apply(a) * scale_, ua, color, 0.0f});
    vertices_.push_back({map_.apply(b) * scale_, ub, color, 0.0f});
    vertices_.push_back({map_.apply(c) * scale_, uc, color, 0.0f});
    batches_.back().count += 3;
}

void UiRenderer::drawFocusFrame(const UiElement& e, TextureCache& textures) {
    constexpr float kGap = 6.0f, kWidth = 6.0f;
    const glm::vec4 color{1.0f, 0.82f, 0.25f, 1.0f};
    use(textures.white(), clipped_, scissor_);
    const Rect& r = e.rect;
    // With a rect from x = 100 to 300, the frame's outer edges lie at 88 and 312, and its left bar
    // covers 88 to 94, leaving the gap of 6.
    const glm::vec2 lo(r.x - kGap - kWidth, r.y - kGap - kWidth);
    const glm::vec2 hi(r.x + r.width + kGap + kWidth, r.y + r.height + kGap + kWidth);
    quad(lo, {hi.x, lo.y + kWidth}, {0, 0}, {1, 1}, color);
    quad({lo.x, hi.y - kWidth}, hi, {0, 0}, {1, 1}, color);
    // The side bars fill only the height between the bottom and top bars.
    quad({lo.x, lo.y + kWidth}, {lo.x + kWidth, hi.y - kWidth}, {0, 0}, {1, 1}, color);
    quad({hi.x - kWidth, lo.y + kWidth}, {hi.x, hi.y - kWidth}, {0, 0}, {1, 1}, color);
}

void UiRenderer::drawImage(const UiElement& e, const Image& image, glm::vec4 tint,
                           TextureCache& textures) {
    const glm::vec4 color = image.color * tint;
    if (color.a <= 0.0f) return;
    const Rect& r = e.rect;
    const glm::vec2 lo(r.x, r.y), hi(r.x + r.width, r.y + r.height);
    // An image without a sprite is a plain coloured rect: the white texture times the colour, with
    // no border to slice.
    GLuint texture = textures.white();
    int border = 0;
    glm::vec2 texSize(1.0f);
    if (!image.sprite.empty()) {
        const TextureCache::Sprite& s = textures.sprite(image.sprite);
        texture = s.id;
        border = s.border;
        texSize = glm::vec2(s.width, s.height);
    }
    use(texture, clipped_, scissor_);
    // Filled images are handled before the border is looked at, so they are not nine-sliced. The
    // texture is cut by the same fraction as the rect, which uncovers the picture rather than
    // squeezing it: 0.25 of a rect 200 wide draws 50 units with the picture's left quarter.
    if (image.imageType == ImageType::Filled) {
        const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (f <= 0.0f) return;
        if (image.fillMethod == FillMethod::Horizontal) {
            quad(lo, {lo.x + r.width * f, hi.y}, {0, 0}, {f, 1}, color);
        } else if (image.fillMethod == FillMethod::Vertical) {
            quad(lo, {hi.x, lo.y + r.height * f}, {0, 0}, {1, f}, color);
        } else {
            // Clockwise from the top, as a clock's hand sweeps.
            const glm::vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
            // Finds where a ray from the centre meets the rect's border. Sine is used for x and
            // cosine for y, so angle 0 points up and growing angles turn clockwise. With half =
            // (100, 50), angle 0 gives t = 50, the middle of the top edge, and a quarter turn
            // gives t = 100, the middle of the right edge. The small minimum avoids a division by
            // zero along the axes.
            auto edge = [&](float angle) {
                const glm::vec2 d(std::sin(angle), std::cos(angle));
                const float t = std::min(half.x / std::max(std::abs(d.x), 1e-6f),
                                         half.y / std::max(std::abs(d.y), 1e-6f));
                return c + d * t;
            };
            auto uvOf = [&](glm::vec2 p) { return (p - lo) / glm::max(hi - lo, glm::vec2(1e-6f)); };
            // At most 1/64 of a turn per triangle: a fill of 0.25 takes 16 steps, and a tiny fill
            // still gets one.
            const int steps = std::max(1, static_cast<int>(std::ceil(64.0f * f)));
            const float total = 6.2831853f * f;
            for (int i = 0; i < steps; ++i) {
                const glm::vec2 a = edge(total * static_cast<float>(i) / static_cast<float>(steps));
                const glm::vec2 b =
                    edge(total * static_cast<float>(i + 1) / static_cast<float>(steps));
                triangle(c, a, b, uvOf(c), uvOf(a), uvOf(b), color);
            }
        }
        return;
    }
    if (border > 0) {
        // Nine slices: the corners keep their size, edges and middle stretch.
        const float b = std::min({static_cast<float>(border), r.width * 0.5f, r.height * 0.5f});
        // The texture keeps the full border even when b was reduced, so a corner is drawn smaller
        // but whole: 16 of 64 texels is 0.25.
        const glm::vec2 ub = glm::vec2(static_cast<float>(border)) / texSize;
        const float xs[4] = {lo.x, lo.x + b, hi.x - b, hi.x};
        const float ys[4] = {lo.y, lo.y + b, hi.y - b, hi.y};
        const float us[4] = {0, ub.x, 1 - ub.x, 1};
        const float vs[4] = {0, ub.y, 1 - ub.y, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                         {us[i + 1], vs[j + 1]}, color);
        return;
    }
    quad(lo, hi, {0, 0}, {1, 1}, color);
}

void UiRenderer::drawText(const std::string& text, const Text& style, const Rect& rect, float alpha,
                          bool caret, TextAnchor alignment) {
    if (!atlas_.loaded()) return;
    glm::vec4 color = style.color;
    color.a *= alpha;
    // block_ is scratch space, overwritten by each layout; its glyphs and caret are valid only
    // until the next text. A font size below 1 is laid out as 1.
    layoutText(atlas_, text, static_cast<float>(std::max(style.fontSize, 1)), style.bold, alignment,
               {rect.x, rect.y}, {rect.width, rect.height}, block_);
    use(atlasTexture_, clipped_, scissor_);
    glyphCount_ += static_cast<int>(block_.glyphs.size());
    for (const PlacedGlyph& g : block_.glyphs)
        quad(g.min, g.max, {g.uv.x, g.uv.y}, {g.uv.z, g.uv.w}, color, 1.0f);
    // The caret shows for 0.55 of every second.
    if (caret && std::fmod(time_, 1.0f) < 0.55f) {
        const float width = std::max(2.0f, static_cast<float>(style.fontSize) * 0.07f);
        const float bottom = block_.caret.y - atlas_.descent() * static_cast<float>(style.fontSize);
        // Drawn with the atlas' corner texel, which is empty: use a solid quad instead.
        batches_.push_back({0, static_cast<int>(vertices_.size()), 0, clipped_, scissor_});
        // The batch just opened has texture 0, for which render binds the white texture and uses
        // the picture program. This function has no texture cache to ask for it.
        quad({block_.caret.x + 1.0f, bottom},
             {block_.caret.x + 1.0f + width, bottom + block_.caretHeight}, {0, 0}, {1, 1}, color);
    }
}

void UiRenderer::drawFieldText(const std::string& text, const Text& style, const Rect& rect,
                               bool caret) {
    // What is typed stays on the field's one line: a text too long for it is drawn smaller
    // rather than wrapped out of the box.
    Text fitted;
    // Only colour, weight and size are copied; the alignment goes to drawText as an argument of
    // its own.
    fitted.color = style.color;
    fitted.bold = style.bold;
    fitted.fontSize = style.fontSize;
    if (atlas_.loaded())
        for (int size = style.fontSize; size > std::max(8, style.fontSize * 2 / 5); size -= 2) {
            // Sizes go down by 2 until the text fits one line. A size of 30 tries 30, 28 and so on
            // to 14, as the limit is 12; if even that wraps, 14 is kept. A size of 8 or less skips
            // the loop and stays as it is.
            fitted.fontSize = size;
            // The added bar reserves room for the caret. This layout only measures: drawText lays
            // the text out again without the bar.
            layoutText(atlas_, text + (caret ? "|" : ""), static_cast<float>(size), style.bold,
                       style.alignment, {rect.x, rect.y}, {rect.width, rect.height}, block_);
            if (block_.lines <= 1) break;
        }
    drawText(text, fitted, rect, 1.0f, caret, style.alignment);
}

void UiRenderer::drawSlider(const UiElement& e, const Slider& slider, glm::vec4 tint,
                            TextureCache& textures) {
    const Rect& r = e.rect;
    // The longer side decides the direction; a square slider is horizontal.
    const bool vertical = r.height > r.width;
    const float t = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    // A slider of 400 x 40 gets a track 18 thick. At a value of 0.25 the fill ends 100 from the
    // left, and the handle, of radius 19.8, is centred there.
    const float thickness = (vertical ? r.width : r.height) * 0.45f;
    const glm::vec2 c(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    const TextureCache::Sprite& bar = textures.sprite("bar");
    use(bar.id, clipped_, scissor_);
    glm::vec2 lo, hi, fillHi, knob;
    if (vertical) {
        lo = {c.x - thickness * 0.5f, r.y};
        hi = {c.x + thickness * 0.5f, r.y + r.height};
        fillHi = {hi.x, r.y + r.height * t};
        knob = {c.x, r.y + r.height * t};
    } else {
        lo = {r.x, c.y - thickness * 0.5f};
        hi = {r.x + r.width, c.y + thickness * 0.5f};
        fillHi = {r.x + r.width * t, hi.y};
        knob = {r.x + r.width * t, c.y};
    }
    const glm::vec4 track(0.08f, 0.1f, 0.16f, 0.7f);
    const glm::vec4 fill = glm::vec4(1.0f, 0.72f, 0.15f, 1.0f) * tint;
    // Nine slices with the sprite's outer quarters as borders. The corner is half the thickness,
    // or less for a short piece: a fill 6 long gets corners of 3. A fill of no length draws
    // nothing. Both calls must come before the handle's use, since they append to the bar's batch.
    auto sliced = [&](glm::vec2 a, glm::vec2 b, glm::vec4 color) {
        const float k = std::min({thickness * 0.5f, (b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f});
        if (k <= 0.0f) return;
        const float xs[4] = {a.x, a.x + k, b.x - k, b.x}, ys[4] = {a.y, a.y + k, b.y - k, b.y};
        const float u[4] = {0, 0.25f, 0.75f, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {u[i], u[j]}, {u[i + 1], u[j + 1]},
                         color);
    };
    // The track keeps its own colour; only the fill and the handle take the widget's tint.
    sliced(lo, hi, track);
    sliced(lo, fillHi, fill);
    const TextureCache::Sprite& dot = textures.sprite("knob");
    use(dot.id, clipped_, scissor_);
    const float radius = thickness * 1.1f;
    quad(knob - radius, knob + radius, {0, 0}, {1, 1}, glm::vec4(1.0f) * tint);
}

void UiRenderer::drawParticles(const UiElement& e, const UIParticles& p, TextureCache& textures) {
    if (!p.isPlaying() || p.emissionRate <= 0.0f) return;
    const TextureCache::Sprite& s = textures.sprite(p.sprite.empty() ? "coin" : p.sprite);
    use(s.id, clipped_, scissor_);
    const glm::vec2 centre(e.rect.x + e.rect.width * 0.5f, e.rect.y + e.rect.height * 0.5f);
    constexpr float kLife = 1.1f;
    const float now = p.time();
    // Emission stops at the duration, while particles already born live on to the end of their
    // life.
    const int born = static_cast<int>(std::min(now, p.duration) * p.emissionRate);
    // Looks at no more than the 121 newest particles, which bounds the work at high rates. At rate
    // 30, duration 1 and time 1.95, born is 30 and only numbers 26 to 30 are young enough to draw.
    for (int i = std::max(0, born - 120); i <= born; ++i) {
        const float birth = static_cast<float>(i) / p.emissionRate;
        const float age = now - birth;
        if (age < 0.0f || age > kLife) continue;
        const float angle = hash01(i, 1) * 6.2831853f;
        const float speed = 350.0f + 450.0f * hash01(i, 2);
        // The place follows from the age alone: a straight flight in a random direction with an
        // upward push of 0.6, pulled down by 900 units per second squared.
        const glm::vec2 pos = centre +
                              glm::vec2(std::cos(angle), std::sin(angle) + 0.6f) * speed * age +
                              glm::vec2(0, -900.0f) * age * age * 0.5f;
        const float size = 40.0f + 24.0f * hash01(i, 3);
        // Opaque for the first 0.66 seconds, then fading evenly to nothing at 1.1; at 0.88 alpha
        // is 0.5.
        const float alpha = 1.0f - std::max(0.0f, age - kLife * 0.6f) / (kLife * 0.4f);
        quad(pos - size * 0.5f, pos + size * 0.5f, {0, 0}, {1, 1}, {1, 1, 1, alpha});
    }
}

void UiRenderer::render(Engine& engine, Pointer& pointer, glm::ivec2 size, TextureCache& textures,
                        UiStats& stats) {
    stats = UiStats{};
    glyphCount_ = 0;
    vertices_.clear();
    batches_.clear();
    time_ = static_cast<float>(engine.clock().unscaledTime());
    screenHeight_ = size.y;
    // The pointer gets this frame's size before its layout is read.
    pointer.setScreenSize(glm::vec2(size));
    const UiLayout& layout = pointer.layout();
    const auto& elements = layout.elements();
    const InputField* focused = pointer.focusedField();
    // The widget the keyboard or a controller works gets a frame, once they have been used.
    const Selectable* keyFocus = nullptr;
    // The navigator module is optional; without it no frame is drawn.
    if (auto* navigator = engine.module<UiNavigator>(); navigator && navigator->highlightShown())
        keyFocus = navigator->focused();
    for (const UiElement& e : elements) {
        if (e.toCanvas.degenerate()) continue;  // scaled to nothing, with its parents
        scale_ = layout.canvases()[static_cast<std::size_t>(e.canvas)].scale.scale;
        map_ = e.toCanvas;
        clipped_ = e.clipped;
        // The clip rect is already in canvas units, so it takes the scale but not the element's
        // map. It is rounded because glScissor works in whole pixels.
        if (clipped_)
            scissor_ = glm::ivec4(static_cast<int>(std::floor(e.clip.x * scale_)),
                                  static_cast<int>(std::floor(e.clip.y * scale_)),
                                  static_cast<int>(std::ceil(e.clip.width * scale_)),
                                  static_cast<int>(std::ceil(e.clip.height * scale_)));
        // White leaves colours as they are, which is what elements without an active widget get.
        glm::vec4 tint(1.0f);
        if (e.selectable && e.selectable->isActiveAndEnabled())
            tint = stateColor(*e.selectable, pointer.stateOf(*e.selectable));
        // The order within one element matters: image, slider, focus frame, text and particles,
        // each drawn over those before.
        if (e.image && e.image->enabled()) drawImage(e, *e.image, tint, textures);
        if (e.slider && e.slider->isActiveAndEnabled()) drawSlider(e, *e.slider, tint, textures);
        if (keyFocus && e.selectable == keyFocus) drawFocusFrame(e, textures);
        if (e.text && e.text->enabled()) {
            // The text of an input field shows through its children "Text" and "Placeholder".
            const UiElement* parent =
                e.parent >= 0 ? &elements[static_cast<std::size_t>(e.parent)] : nullptr;
            const InputField* field = parent ? parent->inputField : nullptr;
            const std::string& name = e.object->name();
            if (field && name == "Text") {
                drawFieldText(field->text(), *e.text, e.rect, field == focused);
            } else if (field && name == "Placeholder") {
                // Focus hides the placeholder even while the field is still empty, leaving just
                // the caret.
                if (field->text().empty() && field != focused)
                    drawText(e.text->text, *e.text, e.rect, 1.0f, false, e.text->alignment);
            } else {
                drawText(e.text->text, *e.text, e.rect, 1.0f, false, e.text->alignment);
            }
        }
        if (e.inputField && !e.object->findChild("Text")) {
            Text style;
            style.color = {0.12f, 0.14f, 0.2f, 1.0f};
            // A field 60 high gets a size of 27; the minimum is 12.
            style.fontSize = std::max(12, static_cast<int>(e.rect.height * 0.45f));
            const Rect inner{e.rect.x + 14.0f, e.rect.y, e.rect.width - 28.0f, e.rect.height};
            drawText(e.inputField->text(), style, inner, 1.0f, e.inputField == focused,
                     TextAnchor::MiddleLeft);
        }
        if (e.particles) drawParticles(e, *e.particles, textures);
    }
    stats.glyphs = glyphCount_;
    // With nothing to draw, GL's state is left untouched and the other counts stay 0.
    if (vertices_.empty()) return;

    // Done after all texts are laid out, so one upload serves the whole frame.
    if (atlas_.dirty() && atlas_.loaded()) {
        glBindTexture(GL_TEXTURE_2D, atlasTexture_);
        // One byte per texel means rows have no padding; GL otherwise assumes rows aligned to 4
        // bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas_.pixels().data());
        atlas_.markUploaded();
    }
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that coverage adds up in the target: 0.5 drawn over 0.5
    // gives 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Program* p : {&program_, &textProgram_}) {
        glUseProgram(p->id());
        glUniform2f(p->uniform("uScreen"), static_cast<float>(size.x), static_cast<float>(size.y));
    }
    // Null makes the first batch select its program, whichever one the loop above left in use.
    const Program* active = nullptr;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    capacity_ = std::max(capacity_, bytes);
    // Allocating the store anew each frame lets the driver hand out fresh memory instead of
    // waiting for draws that still read the old one. The size never shrinks.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& b : batches_) {
        // A batch stays empty when use was called but nothing followed, as with a fill amount of
        // 0.
        if (b.count == 0) continue;
        const Program* wanted = b.texture == atlasTexture_ && b.texture ? &textProgram_ : &program_;
        if (wanted != active) {
            active = wanted;
            glUseProgram(active->id());
        }
        glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : textures.white());
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // GL rejects negative sizes and would keep the previous scissor; 0 hides the batch
            // instead.
            glScissor(b.scissor.x, b.scissor.y, std::max(b.scissor.z, 0), std::max(b.scissor.w, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
        ++stats.drawCalls;
    }
    // The last batch may have left the scissor test on, and it would limit later clears as well as
    // draws.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Counted from vertices, so a triangle of a radial fill adds half a quad.
    stats.quads = static_cast<int>(vertices_.size() / 6);
}

}  // namespace engine::gl
