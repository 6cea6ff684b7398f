#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Widgets.h"

namespace engine::gl {

// Where the interface font is: DejaVu Sans from the system's font folders ($XDG_DATA_DIRS,
// by default /usr/local/share and /usr/share, each with fonts/ below), or the folder in
// $PROPWASH_FONT_DIR. Empty when it is not installed.
std::filesystem::path findFontFile(std::string_view fileName);

// Signed-distance glyphs of DejaVu Sans (regular and bold) packed into one 8-bit picture.
// Glyphs are rendered once, at kBaseSize pixels to the em, and scale to any size: the text
// shader cuts them at the edge value. Printable ASCII is ready at start; other characters
// are added the first time they are asked for (Latin, accents, arrows, stars, ...); a
// character the font lacks shows as '?'.
class GlyphAtlas {
  public:
    static constexpr int kSize = 1024;
    static constexpr float kBaseSize = 40.0f;  // pixels per em in the atlas
    static constexpr int kPadding = 5;         // distance field reach, in atlas pixels

    struct Glyph {
        glm::vec2 offset{};    // of the bitmap's bottom-left from the pen, in ems (y up)
        glm::vec2 size{};      // of the bitmap, in ems
        glm::vec4 uv{};        // u0, v0 (bottom-left), u1, v1 (top-right); v grows downwards
        float advance = 0.0f;  // in ems
        bool visible = false;
    };

    // Loads the regular and bold faces; false (and nothing drawn) when they are missing.
    bool load();
    bool loaded() const { return !faces_.empty(); }

    const Glyph& glyph(std::uint32_t codepoint, bool bold);
    float kerning(std::uint32_t left, std::uint32_t right, bool bold) const;  // ems
    float ascent() const { return ascent_; }    // ems above the baseline
    float descent() const { return descent_; }  // ems below (positive)
    float lineHeight() const { return lineHeight_; }

    // The picture, row 0 at the top; `dirty` until the renderer has taken the change.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool dirty() const { return dirty_; }
    void markUploaded() { dirty_ = false; }

  private:
    struct Face;
    bool pack(int w, int h, int& x, int& y);
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    float ascent_ = 0.76f, descent_ = 0.24f, lineHeight_ = 1.17f;
    bool dirty_ = true;

  public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
};

// One glyph of laid-out text: its quad in canvas units and its place in the atlas.
struct PlacedGlyph {
    glm::vec2 min{}, max{};
    glm::vec4 uv{};
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 caret{};  // where the next character would go: the pen on the last baseline
    float caretHeight = 0.0f;
    int lines = 0;
};

// Lays text out in a rect as the interface shows it: `fontSize` canvas units to the em,
// words wrapped to the rect's width (a word longer than a line is broken), '\n' starts a new
// line, lines aligned by `alignment` horizontally and the block vertically; text taller than
// the rect overflows it. Reuses `out`'s storage.
void layoutText(GlyphAtlas& atlas, std::string_view utf8, float fontSize, bool bold,
                TextAnchor alignment, glm::vec2 rectMin, glm::vec2 rectSize, TextBlock& out);

// UTF-8 to code points; a broken sequence reads as U+FFFD.
void decodeUtf8(std::string_view text, std::vector<std::uint32_t>& out);

}  // namespace engine::gl
