/*
 * Finds the fonts, turns glyphs into distance fields packed in one square picture, and lays out
 * text with them. load must succeed before text can show; it fills the atlas with the printable
 * ASCII characters, and glyph adds others the first time they are asked for. Metrics are kept in
 * ems, so layoutText scales them by the font size and one stored glyph serves all sizes.
 * layoutText decodes the text, breaks it into lines, then places quads in a space where y runs up,
 * measuring and placing with the same advances.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine::gl {

// Searches the roots in order: the directory from the environment variable first, then a fonts
// directory under each data directory. In each root a file directly inside wins over one found
// deeper. The error_code overloads keep a missing or unreadable directory from throwing, and an
// empty path means nothing was found.
std::filesystem::path findFontFile(std::string_view fileName) {
    namespace fs = std::filesystem;
    std::vector<fs::path> roots;
    if (const char* dir = std::getenv("PROPWASH_FONT_DIR"); dir && *dir) roots.emplace_back(dir);
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = list.find(':', start);
        const std::string dir =
            list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // Empty parts are skipped: "/a::/b" gives /a/fonts and /b/fonts.
        if (!dir.empty()) roots.push_back(fs::path(dir) / "fonts");
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    for (const fs::path& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        if (fs::is_regular_file(root / fileName, ec)) return root / fileName;
        for (fs::recursive_directory_iterator
                 it(root, fs::directory_options::skip_permission_denied, ec),
             end;
             it != end; it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == fileName) return it->path();
        }
    }
    return {};
}

// info keeps pointers into data, so the bytes must stay unchanged for as long as the face is used.
struct GlyphAtlas::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float emScale = 0.0f;  // font units to ems
};

// Zero is the distance value for far outside a glyph, so unused parts of the atlas draw nothing.
GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {}
// Defined here because destroying the faces needs the complete Face type.
GlyphAtlas::~GlyphAtlas() = default;

// The regular face is tried first and takes index 0, the bold one index 1. If only one of them
// loads, it sits at index 0 and serves both styles. False means that neither could be used.
bool GlyphAtlas::load() {
    faces_.clear();
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const std::filesystem::path path = findFontFile(file);
        if (path.empty()) continue;
        std::ifstream in(path, std::ios::binary);
        auto face = std::make_unique<Face>();
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (face->data.empty() ||
            !stbtt_InitFont(&face->info, face->data.data(),
                            stbtt_GetFontOffsetForIndex(face->data.data(), 0)))
            continue;
        face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
        faces_.push_back(std::move(face));
    }
    if (faces_.empty()) return false;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&faces_[0]->info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * faces_[0]->emScale;
    // The font gives the descent as a negative number and it is stored positive. With 2048 units
    // to the em, ascent 1900, descent -484 and gap 0 become about 0.93, 0.24 and a line height of
    // 1.16.
    descent_ = static_cast<float>(-descent) * faces_[0]->emScale;
    lineHeight_ = static_cast<float>(ascent - descent + gap) * faces_[0]->emScale;
    for (std::uint32_t c = 32; c < 127; ++c) {
        glyph(c, false);
        // With a single face, bold leads to the same entries as regular, so a second pass would
        // add nothing.
        if (faces_.size() > 1) glyph(c, true);
    }
    return true;
}

// Fills shelves from left to right and starts a new one below the tallest glyph of the last, with
// one pixel between neighbours so that bilinear lookups do not mix them. A shelf at y = 1 whose
// tallest glyph is 20 high is followed by one at y = 22. Space is never given back; false means
// the glyph does not fit, and x and y are then left as they were.
bool GlyphAtlas::pack(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (shelfX_ + w + 1 > kSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(std::uint32_t codepoint, bool bold) {
    static const Glyph kNone{};
    if (faces_.empty()) return kNone;
    const std::size_t faceIndex = bold && faces_.size() > 1 ? 1 : 0;
    // The face goes in the upper 32 bits and the code point in the lower, so regular and bold
    // forms of a letter cannot collide.
    const std::uint64_t key = (static_cast<std::uint64_t>(faceIndex) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Face& face = *faces_[faceIndex];
    const int cp = static_cast<int>(codepoint);
    // A character the font lacks is stored as a copy of '?' under its own key, so later lookups
    // end at the map. Excluding '?' itself prevents endless recursion in a font without one.
    if (stbtt_FindGlyphIndex(&face.info, cp) == 0 && codepoint != '?')
        return glyphs_[key] = glyph('?', bold);
    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face.info, cp, &advance, &bearing);
    g.advance = static_cast<float>(advance) * face.emScale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline has the value 128, and values fall by 128 over kPadding pixels, reaching 0 at
    // the edge of the padding; half that distance outside gives 64. Glyphs without an outline,
    // such as the space, yield null and keep only their advance.
    unsigned char* sdf = stbtt_GetCodepointSDF(&face.info, face.emScale * kBaseSize, cp, kPadding,
                                               128, 128.0f / kPadding, &w, &h, &xoff, &yoff);
    int x = 0, y = 0;
    if (sdf && pack(w, h, x, y)) {
        for (int row = 0; row < h; ++row)
            std::copy_n(sdf + row * w, w,
                        pixels_.begin() + static_cast<std::ptrdiff_t>((y + row) * kSize + x));
        g.visible = true;
        // stb_truetype measures yoff downwards from the baseline to the top of the bitmap, so the
        // bottom edge is yoff + h and its sign is turned for y up. A yoff of -20 with h = 24 puts
        // the bottom 4 pixels below the baseline.
        g.offset = {static_cast<float>(xoff) / kBaseSize,
                    -static_cast<float>(yoff + h) / kBaseSize};
        g.size = {static_cast<float>(w) / kBaseSize, static_cast<float>(h) / kBaseSize};
        const float s = static_cast<float>(kSize);
        // The order is left, bottom, right, top, matching the quad's min and max corners. Atlas
        // rows are stored from the top, so the bottom edge has the larger v.
        g.uv = {static_cast<float>(x) / s, static_cast<float>(y + h) / s,
                static_cast<float>(x + w) / s, static_cast<float>(y) / s};
        dirty_ = true;
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    // Stored even when nothing was packed, so a space or a glyph that found no room is not
    // rasterized again.
    return glyphs_[key] = g;
}

// Picks the face as glyph does, so the adjustment, in ems, belongs to the glyphs being drawn.
float GlyphAtlas::kerning(std::uint32_t left, std::uint32_t right, bool bold) const {
    if (faces_.empty()) return 0.0f;
    const Face& face = *faces_[bold && faces_.size() > 1 ? 1 : 0];
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&face.info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           face.emScale;
}

// Takes the payload bits of the lead byte, then adds six from each continuation byte: C3 A9 starts
// as 3 and becomes 0xE9. Broken sequences turn into U+FFFD rather than stopping the text.
void decodeUtf8(std::string_view text, std::vector<std::uint32_t>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t cp = c;
        if (c >= 0xF0 && c < 0xF8) {
            extra = 3;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0x80) {
            // A continuation byte with no lead before it.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) {
            out.push_back(0xFFFD);  // cut short at the end
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc =
                static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: C3 41
        // gives U+FFFD and then 'A'.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

namespace {

struct Line {
    std::size_t begin, end;  // code point range, end exclusive, trailing spaces dropped
    float width;
};

}  // namespace

void layoutText(GlyphAtlas& atlas, std::string_view utf8, float fontSize, bool bold,
                TextAnchor alignment, glm::vec2 rectMin, glm::vec2 rectSize, TextBlock& out) {
    // Kept between calls to reuse their memory, one pair per thread; each call overwrites them.
    static thread_local std::vector<std::uint32_t> text;
    static thread_local std::vector<Line> lines;
    out.glyphs.clear();
    out.lines = 0;
    decodeUtf8(utf8, text);
    lines.clear();
    // Includes the kerning towards the next character, so adding these up gives the distance
    // between pen positions.
    auto advanceOf = [&](std::size_t i) {
        float a = atlas.glyph(text[i], bold).advance;
        if (i + 1 < text.size()) a += atlas.kerning(text[i], text[i + 1], bold);
        return a * fontSize;
    };
    const float limit = rectSize.x > 0.0f ? rectSize.x : 1e30f;
    std::size_t i = 0;
    // Running up to and including the size gives empty text one line and "a\n" two, so the caret
    // has a line to stand on.
    while (i <= text.size()) {
        // One paragraph, up to '\n' or the end.
        std::size_t paraEnd = i;
        while (paraEnd < text.size() && text[paraEnd] != '\n') ++paraEnd;
        std::size_t lineBegin = i;
        float width = 0.0f;
        std::size_t lastBreak = std::string::npos;  // index of the last space in the line
        float widthAtBreak = 0.0f;
        std::size_t k = i;
        while (k < paraEnd) {
            const float a = advanceOf(k);
            if (text[k] == ' ') {
                lastBreak = k;
                widthAtBreak = width;
            } else if (width + a > limit && k > lineBegin) {
                if (lastBreak != std::string::npos && lastBreak > lineBegin) {
                    lines.push_back({lineBegin, lastBreak, widthAtBreak});
                    k = lastBreak + 1;
                } else {
                    lines.push_back({lineBegin, k, width});  // a word longer than the line
                }
                lineBegin = k;
                width = 0.0f;
                lastBreak = std::string::npos;
                continue;
            }
            width += a;
            ++k;
        }
        // Drop the trailing spaces from the width.
        std::size_t end = paraEnd;
        while (end > lineBegin && text[end - 1] == ' ') {
            width -= advanceOf(end - 1);
            --end;
        }
        lines.push_back({lineBegin, end, width});
        i = paraEnd + 1;
    }
    out.lines = static_cast<int>(lines.size());
    const float lineHeight = atlas.lineHeight() * fontSize;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Value 5, for example, gives column 2 and row 1: right, middle.
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    const float top = rectMin.y + rectSize.y;
    // Lines run down from blockTop. In a rectangle from y = 0 to 100, a block 40 high starts at
    // 100, 70 or 40 for upper, middle or lower.
    float blockTop = top;
    if (row == 1) blockTop = rectMin.y + rectSize.y * 0.5f + blockHeight * 0.5f;
    if (row == 2) blockTop = rectMin.y + blockHeight;
    // The glyphs' ascent-to-descent box is centred in each line's height.
    const float inset = (lineHeight - (atlas.ascent() + atlas.descent()) * fontSize) * 0.5f;
    glm::vec2 pen{rectMin.x, blockTop};
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float baseline =
            blockTop - static_cast<float>(l) * lineHeight - inset - atlas.ascent() * fontSize;
        float x = rectMin.x;
        if (column == 1) x += (rectSize.x - line.width) * 0.5f;
        if (column == 2) x += rectSize.x - line.width;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const GlyphAtlas::Glyph& g = atlas.glyph(text[k], bold);
            if (g.visible) {
                PlacedGlyph p;
                p.min = {x + g.offset.x * fontSize, baseline + g.offset.y * fontSize};
                p.max = p.min + g.size * fontSize;
                p.uv = g.uv;
                out.glyphs.push_back(p);
            }
            x += advanceOf(k);
        }
        // Overwritten for each line, so the caret ends up after the last character kept on the
        // last line.
        pen = {x, baseline};
    }
    out.caret = pen;
    out.caretHeight = (atlas.ascent() + atlas.descent()) * fontSize;
}

}  // namespace engine::gl
