/*
 * Computes pictures from names instead of loading them: tiling surface textures from a pattern
 * name, and interface sprites from the words in a sprite name. For a texture, patternFor picks a
 * colour function once and texturePixels runs it at the centre of each pixel. For a sprite,
 * wordsOf splits the name, the first matching group of keys picks a shape, and draw turns its
 * signed distance into smooth coverage. Randomness comes from hashes and noise with fixed seeds
 * and no state is kept between calls, so the same input gives the same pixels.
 */
#include "engine/render/gl/TexturePatterns.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine::gl {

// Clamps first, so patterns may brighten a colour past 1. Adding 0.5 before the cast rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255. Rows follow one another,
// four bytes a pixel; x and y are not checked and must lie inside the picture.
void Pixels::set(int x, int y, glm::vec4 color) {
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    std::uint8_t* p = &rgba[static_cast<std::size_t>(y * width + x) * 4];
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(c[i]);
}

// The inverse of set up to rounding: a stored 0.5 comes back as 128 / 255, about 0.502.
glm::vec4 Pixels::get(int x, int y) const {
    const std::uint8_t* p = &rgba[static_cast<std::size_t>(y * width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

namespace {

constexpr float kPi = 3.14159265359f;

// Scrambles the bits so that neighbouring inputs give unrelated outputs. The shifts and the odd
// multipliers can each be undone, so two different inputs cannot collide here. Unsigned arithmetic
// makes the overflow well defined.
std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// A repeatable value from 0 to 1, both included, for a cell and a seed. The casts to unsigned let
// negative cells and large products wrap. The low 24 bits are kept because a float holds them
// exactly; the divisor is the largest such value.
float random01(int a, int b, int seed) {
    const std::uint32_t h =
        hash(static_cast<std::uint32_t>(a) * 73856093U ^ static_cast<std::uint32_t>(b) * 19349663U ^
             static_cast<std::uint32_t>(seed) * 83492791U);
    return static_cast<float>(h & 0xffffff) / 16777215.0f;
}

// Tileable fractal noise in about 0..1 over u, v in 0..1; `frequency` a power of two.
float tileNoise(float u, float v, int frequency, int octaves, int seed) {
    // Each octave doubles the frequency and halves the weight: 32 with three octaves samples at
    // 32, 64 and 128 with a total weight of 1.75. The frequency is also the wrap period, which
    // makes the edges meet; the noise function takes powers of two up to 256, hence the loop's
    // limit. A starting frequency above 256 would run no octave and divide by zero.
    float sum = 0.0f, amplitude = 1.0f, norm = 0.0f;
    int f = frequency;
    for (int i = 0; i < octaves && f <= 256; ++i) {
        sum +=
            amplitude * stb_perlin_noise3_seed(u * static_cast<float>(f), v * static_cast<float>(f),
                                               0.5f, f, f, 0, seed + i);
        norm += amplitude;
        amplitude *= 0.5f;
        f *= 2;
    }
    // The sum lies round zero and seldom reaches its limits, so it is stretched by 1.4 about the
    // middle and the overshoot clamped.
    return std::clamp(0.5f + 0.5f * sum / norm * 1.4f, 0.0f, 1.0f);
}

// An S-curve from 0 at e0 to 1 at e1, flat at both ends. The two edges must differ, or this
// divides by zero.
float smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Distance to the nearest integer, 0..0.5.
float fromLine(float x) {
    return std::abs(x - std::round(x));
}

// Half the width of a line, in cell units for `cells` cells across the texture: at least
// `least`, and never thinner than three quarters of a pixel so that it does not vanish.
float lineWidth(const Texture& t, float cells, float least) {
    // For 4 cells on 128 pixels, 4 * 0.75 / 128 = 0.023 beats a least of 0.012; on 512 pixels it
    // is 0.006 and the least wins. A width of zero counts as one.
    return std::max(least, cells * 0.75f / static_cast<float>(std::max(t.width, 1)));
}

// Unlike glm::mix this clamps t, so patterns can add up weights without leaving the range between
// the two colours.
glm::vec4 mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// Scales the colour and keeps alpha. The result may pass 1; Pixels::set clamps it.
glm::vec4 shade(glm::vec4 c, float k) {
    return glm::vec4(glm::vec3(c) * k, c.a);
}

using PatternFn = std::function<glm::vec4(float u, float v, const Texture& t)>;

// A named function rather than a lambda because runway and road paint their lines over it. Grain
// moves the brightness between 0.85 and 1.10, and about 4% of the cells in a 512 by 512 grid get
// 0.15 more.
glm::vec4 asphalt(float u, float v, const Texture& t) {
    const float grain = tileNoise(u, v, 32, 3, 7);
    const float speck = random01(static_cast<int>(u * 512), static_cast<int>(v * 512), 3);
    return shade(t.color, 0.85f + 0.25f * grain + (speck > 0.96f ? 0.15f : 0.0f));
}

// Names must match exactly. An unknown name falls through to an empty function, which the caller
// has to test before calling.
PatternFn patternFor(const std::string& name) {
    if (name == "checker")
        return [](float u, float v, const Texture& t) {
            // At u 0.3 and v 0.1 the cell is 2 + 0, even, so it takes the first colour. Eight
            // cells a side is an even number, so the colours still alternate across a repeat.
            const int cell =
                static_cast<int>(std::floor(u * 8)) + static_cast<int>(std::floor(v * 8));
            return (cell % 2 == 0) ? t.color : t.secondColor;
        };
    if (name == "stripes")
        return [](float, float v, const Texture& t) {
            return static_cast<int>(std::floor(v * 8)) % 2 == 0 ? t.color : t.secondColor;
        };
    if (name == "hazard")
        return [](float u, float v, const Texture& t) {
            // Stepping a whole texture in u or v adds 4, an even number, so the diagonal bands
            // continue across the edges.
            return static_cast<int>(std::floor((u + v) * 4)) % 2 == 0 ? t.color : t.secondColor;
        };
    // v is close to 1 in the first row of pixels, so that end gets the second colour.
    if (name == "gradient")
        return [](float, float v, const Texture& t) { return mix(t.color, t.secondColor, v); };
    if (name == "noise")
        return [](float u, float v, const Texture& t) {
            return mix(t.color, t.secondColor, tileNoise(u, v, 4, 4, 1));
        };
    if (name == "grass")
        return [](float u, float v, const Texture& t) {
            // Broad noise chooses between the two colours, then a random value per cell of a 256
            // grid varies the brightness from 0.88 to 1.10.
            const float patches = tileNoise(u, v, 4, 3, 11);
            const float blades = random01(static_cast<int>(u * 256), static_cast<int>(v * 256), 5);
            glm::vec4 c = mix(t.color, t.secondColor, smooth(0.35f, 0.75f, patches));
            return shade(c, 0.88f + 0.22f * blades);
        };
    if (name == "sand")
        return [](float u, float v, const Texture& t) {
            // Sixteen waves along v, pushed out of line by up to two wavelengths of noise. A whole
            // number of waves lets the top and bottom edges meet.
            const float ripple =
                0.5f + 0.5f * std::sin((v * 16.0f + tileNoise(u, v, 2, 2, 4) * 2.0f) * 2.0f * kPi);
            const float grain = random01(static_cast<int>(u * 512), static_cast<int>(v * 512), 9);
            glm::vec4 c =
                mix(t.color, t.secondColor, 0.6f * tileNoise(u, v, 4, 3, 2) + 0.25f * ripple);
            return shade(c, 0.94f + 0.1f * grain);
        };
    if (name == "snow")
        return [](float u, float v, const Texture& t) {
            const float drift = tileNoise(u, v, 4, 4, 21);
            const float sparkle = random01(static_cast<int>(u * 512), static_cast<int>(v * 512), 8);
            glm::vec4 c = mix(t.color, t.secondColor, smooth(0.3f, 0.8f, drift) * 0.6f);
            // About 1.5% of the cells turn pure white, whatever the two colours are.
            return sparkle > 0.985f ? glm::vec4(1.0f) : c;
        };
    if (name == "rock")
        return [](float u, float v, const Texture& t) {
            const float n = tileNoise(u, v, 4, 5, 31);
            // Cracks follow the contour where the noise passes 0.5. On it the brightness is 0.6,
            // and it is back to 1 at 0.04 away: n of 0.52 is halfway and gives 0.8.
            const float cracks = smooth(0.0f, 0.04f, std::abs(n - 0.5f));
            glm::vec4 c = mix(t.color, t.secondColor, tileNoise(u, v, 8, 3, 33));
            return shade(c, 0.6f + 0.4f * cracks);
        };
    if (name == "dirt")
        return [](float u, float v, const Texture& t) {
            glm::vec4 c =
                mix(t.color, t.secondColor, smooth(0.3f, 0.7f, tileNoise(u, v, 8, 4, 41)));
            return shade(c, 0.9f + 0.15f * random01(static_cast<int>(u * 256),
                                                    static_cast<int>(v * 256), 2));
        };
    if (name == "water")
        return [](float u, float v, const Texture& t) {
            const float w = tileNoise(u, v, 4, 3, 51);
            // Eight waves along v, bent by up to three wavelengths of noise. The weights below add
            // up to at most 0.6, so the second colour does not fully take over.
            const float bands = 0.5f + 0.5f * std::sin((v * 8.0f + w * 3.0f) * 2.0f * kPi);
            return mix(t.color, t.secondColor, 0.25f * bands + 0.35f * w);
        };
    if (name == "asphalt") return asphalt;
    if (name == "concrete")
        return [](float u, float v, const Texture& t) {
            // Distance to the closest joint of a 4 by 4 grid. Joints also lie on the texture's
            // border, where each repeat supplies half of the line.
            const float joint = std::min(fromLine(u * 4), fromLine(v * 4));
            const float width = lineWidth(t, 4.0f, 0.012f);
            const float slab = random01(static_cast<int>(std::floor(u * 4)),
                                        static_cast<int>(std::floor(v * 4)), 6);
            glm::vec4 c = shade(t.color, 0.92f + 0.12f * slab + 0.08f * tileNoise(u, v, 16, 2, 61));
            return joint < width ? t.secondColor : c;
        };
    if (name == "runway")
        return [](float u, float v, const Texture& t) {
            glm::vec4 c = asphalt(u, v, t);
            // u runs across and v along. The bars repeat every 0.05 of x with 0.03 painted, which
            // makes eight on each side; the first starts at x = 0, so the two middle ones join
            // into one.
            const glm::vec4 paint = t.secondColor;
            const float x = std::abs(u - 0.5f);                                 // across the runway
            if (x > 0.44f && x < 0.47f) return paint;                           // edge lines
            if (x < 0.012f && std::fmod(v * 8.0f, 1.0f) < 0.55f) return paint;  // centre dashes
            // Threshold bars at both ends.
            if ((v < 0.06f || v > 0.94f) && x < 0.4f && std::fmod(x * 20.0f, 1.0f) < 0.6f)
                return paint;
            return c;
        };
    if (name == "road")
        return [](float u, float v, const Texture& t) {
            const float x = std::abs(u - 0.5f);
            // The lines are tested before the asphalt is computed, so painted pixels skip the
            // noise. Of the four centre dashes, each is half paint and half gap.
            if (x > 0.42f && x < 0.45f) return t.secondColor;
            if (x < 0.015f && std::fmod(v * 4.0f, 1.0f) < 0.5f) return t.secondColor;
            return asphalt(u, v, t);
        };
    if (name == "windows")
        return [](float u, float v, const Texture& t) {
            // Four windows across and eight up. The whole part of cu and cv names the window, and
            // the fraction is the place inside it, where the glass leaves a wall margin.
            const float cu = u * 4.0f, cv = v * 8.0f;
            const int col = static_cast<int>(std::floor(cu)),
                      row = static_cast<int>(std::floor(cv));
            const float fu = cu - static_cast<float>(col), fv = cv - static_cast<float>(row);
            const bool glass = fu > 0.18f && fu < 0.82f && fv > 0.25f && fv < 0.8f;
            if (!glass) return shade(t.color, 0.9f + 0.1f * tileNoise(u, v, 16, 2, 71));
            // Hashed by window rather than by pixel, so a whole pane is lit or dark together;
            // about one in five is lit.
            const float lit = random01(col, row, 12);
            const glm::vec4 glassColor = shade(t.secondColor, 0.8f + 0.3f * fv);
            return lit > 0.8f ? mix(glassColor, glm::vec4(1.0f, 0.92f, 0.6f, 1.0f), 0.7f)
                              : glassColor;
        };
    if (name == "bricks")
        return [](float u, float v, const Texture& t) {
            const float row = std::floor(v * 16.0f);
            // Odd rows move by half a brick, which staggers the upright joints.
            const float shift = static_cast<int>(row) % 2 == 0 ? 0.0f : 0.5f;
            const float bu = u * 8.0f + shift;
            // A brick is 1/8 wide and 1/16 high, so a distance in brick widths covers twice as
            // much of the texture as one in rows. Doubling it gives both kinds of joint the same
            // thickness.
            const float mortar = std::min(fromLine(bu) * 2.0f, fromLine(v * 16.0f));
            const float tone =
                random01(static_cast<int>(std::floor(bu)), static_cast<int>(row), 13);
            return mortar < 0.06f ? t.secondColor : shade(t.color, 0.85f + 0.25f * tone);
        };
    if (name == "planks")
        return [](float u, float v, const Texture& t) {
            const float board = std::floor(u * 6.0f);
            // A quarter of u stretches the grain, and the offset per board makes it jump at the
            // gaps, so neighbouring boards look cut from different wood.
            const float grain = tileNoise(u * 0.25f + board * 0.1f, v, 16, 3, 81);
            const float gap = fromLine(u * 6.0f);
            glm::vec4 c = mix(t.color, t.secondColor,
                              grain * 0.6f + 0.3f * random01(static_cast<int>(board), 0, 3));
            return gap < 0.03f ? shade(t.color, 0.5f) : c;
        };
    if (name == "metal")
        return [](float u, float v, const Texture& t) {
            // Depends on v alone, so each value runs the full width as a brush stroke.
            const float brush = random01(0, static_cast<int>(v * 512), 17);
            return mix(t.color, t.secondColor, 0.15f * brush + 0.2f * tileNoise(u, v, 4, 2, 91));
        };
    if (name == "panels")
        return [](float u, float v, const Texture& t) {
            const float line = std::min(fromLine(u * 4.0f), fromLine(v * 2.0f));
            // Distance to the closest rivet: sixteen across, lying along the seams of constant v.
            // The seam is tested first below, so a rivet shows on both sides of it and not over
            // it.
            const float rivet =
                std::min(glm::length(glm::vec2(fromLine(u * 16.0f), fromLine(v * 2.0f))), 1.0f);
            const float width = lineWidth(t, 4.0f, 0.01f);
            if (line < width) return shade(t.color, 0.7f);
            if (rivet < 3.0f * width && line < 4.0f * width) return t.secondColor;
            return shade(t.color, 0.96f + 0.06f * tileNoise(u, v, 8, 2, 93));
        };
    if (name == "camo")
        return [](float u, float v, const Texture& t) {
            // Two noise fields that differ just by seed give independent blotches; where both pass
            // their limits, the first test wins.
            const float n = tileNoise(u, v, 4, 3, 101);
            const float m = tileNoise(u, v, 4, 3, 107);
            if (n > 0.58f) return t.secondColor;
            if (m > 0.62f) return shade(t.secondColor, 0.6f);
            return t.color;
        };
    if (name == "arrow")
        return [](float u, float v, const Texture& t) {
            const float along = std::fmod(u * 4.0f, 1.0f);
            const float across = std::abs(v - 0.5f);
            // The band starts at along = 0.5 on the centre line and at 0.1 where across is 0.4, so
            // each of the four chevrons points towards larger u.
            const float chevron = along - (0.5f - across);
            const bool on = chevron > 0.0f && chevron < 0.35f && across < 0.4f;
            return on ? t.color : glm::vec4(glm::vec3(t.secondColor), 0.0f);
        };
    if (name == "propblur")
        return [](float u, float v, const Texture& t) {
            const glm::vec2 p(u - 0.5f, v - 0.5f);
            // r is 1 at the middle of each edge and about 1.41 in the corners, which become fully
            // transparent.
            const float r = glm::length(p) * 2.0f;
            if (r > 1.0f) return glm::vec4(glm::vec3(t.color), 0.0f);
            const float angle = std::atan2(p.y, p.x);
            // Twice the angle gives two opposite lobes, and a whole multiple avoids a break where
            // atan2 jumps from pi to -pi. Alpha runs from 0.18 between the lobes to 0.40 on them,
            // before the weaker tip and the texture's own alpha.
            const float blades = 0.5f + 0.5f * std::cos(angle * 2.0f);
            const float tip = r > 0.9f ? 0.7f : 1.0f;
            glm::vec4 c = mix(t.color, t.secondColor, r);
            c.a = (0.18f + 0.22f * blades) * tip * t.color.a;
            return c;
        };
    if (name == "soft")
        return [](float u, float v, const Texture& t) {
            const float r = glm::length(glm::vec2(u - 0.5f, v - 0.5f)) * 2.0f;
            // In the corners 1 - r is negative, and pow of a negative base with a fractional
            // exponent is not a number, so the clamp is needed. Halfway out alpha is about 0.33.
            const float a = std::pow(std::clamp(1.0f - r, 0.0f, 1.0f), 1.6f);
            return glm::vec4(glm::vec3(t.color), a * t.color.a);
        };
    if (name == "circle")
        return [](float u, float v, const Texture& t) {
            const float r = glm::length(glm::vec2(u - 0.5f, v - 0.5f)) * 2.0f;
            // The edge fades over the last 6% of the radius instead of ending in steps.
            return glm::vec4(glm::vec3(t.color), (1.0f - smooth(0.94f, 1.0f, r)) * t.color.a);
        };
    if (name == "clouds")
        return [](float u, float v, const Texture& t) {
            const float n = tileNoise(u, v, 4, 5, 111);
            // Noise below 0.45 is clear sky and above 0.75 full cloud; the colour stays the same
            // and alpha alone carries the shape.
            return glm::vec4(glm::vec3(t.color), smooth(0.45f, 0.75f, n) * t.color.a);
        };
    return {};
}

}  // namespace

// Limits each side to 1..2048, so a zero or negative size still yields one pixel. A pattern
// without a function fills the picture with the plain colour.
Pixels texturePixels(const Texture& texture) {
    const int w = std::clamp(texture.width, 1, 2048);
    const int h = std::clamp(texture.height, 1, 2048);
    Pixels out(w, h);
    const PatternFn fn = patternFor(texture.pattern);
    for (int y = 0; y < h; ++y) {
        // Samples pixel centres and turns v upwards: with four rows, row 0 has v = 0.875 and row 3
        // has 0.125.
        const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            out.set(x, y, fn ? fn(u, v, texture) : texture.color);
        }
    }
    return out;
}

// --- interface sprites ----------------------------------------------------------------------

namespace {

// The words of a sprite name, lower case: "btn_PlayAgain" -> btn, play, again.
std::vector<std::string> wordsOf(std::string_view name) {
    std::vector<std::string> words;
    std::string current;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char may hold.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool upper = std::isupper(c) != 0;
        // A word ends at a character that is neither letter nor digit, or at a capital straight
        // after a small letter. Capitals in a row stay together, so "HUDPanel" is the single word
        // hudpanel.
        if (!std::isalnum(c) || (upper && !current.empty() && i > 0 &&
                                 std::islower(static_cast<unsigned char>(name[i - 1])))) {
            // Skips the empty words that leading or doubled separators would produce.
            if (!current.empty()) words.push_back(current);
            current.clear();
        }
        if (std::isalnum(c)) current.push_back(static_cast<char>(std::tolower(c)));
    }
    if (!current.empty()) words.push_back(current);
    return words;
}

// Whether a word begins with one of the keys (keys under four letters must match whole).
bool has(const std::vector<std::string>& words, std::initializer_list<const char*> keys) {
    for (const std::string& w : words)
        for (const char* k : keys) {
            const std::string_view key(k);
            // "coin" accepts coins, while the short key "up" accepts up but not upgrade.
            if (key.size() < 4 ? w == key : w.starts_with(key)) return true;
        }
    return false;
}

// Signed distance to a box centred on the origin, given its half size. The first term is the
// distance outside, the second the negative depth inside; one of them is zero. A point at (0.5, 0)
// in a box of half size 1 gives -0.5.
float sdBox(glm::vec2 p, glm::vec2 half) {
    const glm::vec2 d = glm::abs(p) - half;
    return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f);
}
// Shrinks the box by r and grows it back, which rounds the corners without changing the outer
// size. r must not exceed the smaller half size.
float sdRoundBox(glm::vec2 p, glm::vec2 half, float r) {
    return sdBox(p, half - r) - r;
}
// Projects p onto the line and clamps to the ends. Subtracting a radius from the result gives a
// stroke with round caps. a and b must differ.
float sdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}
// Signed distance to a triangle (negative inside).
float sdTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float d = std::min({sdSegment(p, a, b), sdSegment(p, b, c), sdSegment(p, c, a)});
    auto side = [](glm::vec2 p0, glm::vec2 p1, glm::vec2 q) {
        return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
    };
    const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
    // Inside means on the same side of all three edges; either sign is accepted, so the corners
    // may be given in either turning direction.
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -d : d;
}
// Ten corners alternate between the two radii, starting with an outer one straight up. Each edge
// crossed by a ray to the right flips inside, so an odd count means p is inside.
float sdStar(glm::vec2 p, float outer, float inner) {
    float best = 1e9f;
    bool inside = false;
    glm::vec2 points[10];
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points[i] = glm::vec2(std::cos(a), std::sin(a)) * r;
    }
    for (int i = 0; i < 10; ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % 10];
        best = std::min(best, sdSegment(p, a, b));
        // The first test holds just for ends on opposite sides of p.y, so the division cannot meet
        // a level edge.
        if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x))
            inside = !inside;
    }
    return inside ? -best : best;
}

// Draws a sprite of `size` pixels from a colour function of p in -1..1 (y up).
Pixels draw(int size, const std::function<glm::vec4(glm::vec2 p, float pixel)>& fn) {
    Pixels out(size, size);
    // The width of one pixel in units of p, which spans 2: 2 / 128 = 0.0156. Shapes pass it to
    // cover so that their edges stay one pixel soft at any size.
    const float pixel = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f,
                              1.0f - (static_cast<float>(y) + 0.5f) * pixel);
            out.set(x, y, fn(p, pixel));
        }
    return out;
}

// Coverage of a shape from its signed distance, anti-aliased over a pixel.
float cover(float d, float pixel) {
    // A pixel centred on the outline is half covered; half a pixel further in it is full, and half
    // a pixel further out empty.
    return std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
}

glm::vec4 white(float alpha, float light = 1.0f) {
    return glm::vec4(light, light, light, alpha);
}

SpritePicture panelPicture() {
    // A panel or button: rounded corners, light from the top, a thin darker rim.
    return {draw(96,
                 [](glm::vec2 p, float px) {
                     const float d = sdRoundBox(p, {0.98f, 0.98f}, 0.42f);
                     const float rim = cover(-d - 0.06f, px);
                     // Brightness is 0.86 up to slightly below the middle and climbs to 1 near the
                     // top.
                     const float light = 0.86f + 0.14f * smooth(-0.2f, 0.9f, p.y);
                     return white(cover(d, px), light * (0.8f + 0.2f * rim));
                 }),
            24};
}

}  // namespace

// The groups are tried from top to bottom and the first match wins, so their order is part of the
// behaviour. Panel words come first: "btn_play" is a panel, not a triangle. A name that matches
// nothing also gets the panel.
SpritePicture spritePicture(std::string_view spriteName) {
    const std::vector<std::string> name = wordsOf(spriteName);
    constexpr int kIcon = 128;
    if (has(name, {"panel", "bg", "background", "button", "btn", "frame", "window", "box", "popup",
                   "dialog"}))
        return panelPicture();
    if (has(name, {"coin"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         const float r = glm::length(p);
                         const float edge = cover(r - 0.95f, px);
                         const glm::vec3 gold(1.0f, 0.78f, 0.18f), dark(0.78f, 0.5f, 0.08f);
                         // A darker rim outside 0.78 and a face that brightens upwards. The star
                         // is applied afterwards and replaces the face colour; its own edge is not
                         // smoothed.
                         glm::vec3 c = r > 0.78f ? dark : gold * (0.9f + 0.2f * p.y);
                         if (sdStar(p, 0.5f, 0.22f) < 0.0f) c = glm::vec3(1.0f, 0.9f, 0.45f);
                         return glm::vec4(c, edge);
                     }),
                0};
    if (has(name, {"star"}))
        return {draw(kIcon, [](glm::vec2 p,
                               float px) { return white(cover(sdStar(p, 0.95f, 0.42f), px)); }),
                0};
    if (has(name, {"heart"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         // Two circles and a triangle pointing down; the smallest of the distances
                         // is their union.
                         const float d =
                             std::min({glm::length(p - glm::vec2(-0.4f, 0.3f)) - 0.45f,
                                       glm::length(p - glm::vec2(0.4f, 0.3f)) - 0.45f,
                                       sdTriangle(p, {-0.82f, 0.12f}, {0.82f, 0.12f}, {0, -0.9f})});
                         return white(cover(d, px));
                     }),
                0};
    if (has(name, {"lock"}))
        return {
            draw(kIcon,
                 [](glm::vec2 p, float px) {
                     const float body = sdRoundBox(p - glm::vec2(0, -0.3f), {0.7f, 0.55f}, 0.12f);
                     const float shackle =
                         std::abs(glm::length(p - glm::vec2(0, 0.3f)) - 0.4f) - 0.1f;
                     // The shackle is a ring cut off at 0.25, where the body's top edge lies (-0.3
                     // + 0.55). Below that the value 1.0 is far enough out to leave the body
                     // alone.
                     const float d = std::min(body, p.y > 0.25f ? shackle : 1.0f);
                     const float hole = glm::length(p - glm::vec2(0, -0.3f)) - 0.12f;
                     // The larger of a shape and a negated one cuts the second out of the first,
                     // which leaves the keyhole transparent.
                     return white(cover(std::max(d, -hole), px));
                 }),
            0};
    if (has(name, {"gear", "setting"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         const float a = std::atan2(p.y, p.x);
                         // The outer radius swings between 0.72 and 0.88 eight times round.
                         // Smoothing the cosine over a narrow range gives steep flanks and flat
                         // tips instead of waves.
                         const float teeth =
                             0.72f + 0.16f * smooth(-0.2f, 0.2f, std::cos(a * 8.0f));
                         const float d = std::max(glm::length(p) - teeth, -(glm::length(p) - 0.3f));
                         return white(cover(d, px));
                     }),
                0};
    if (has(name, {"play"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         return white(
                             cover(sdTriangle(p, {-0.6f, -0.8f}, {-0.6f, 0.8f}, {0.8f, 0}), px));
                     }),
                0};
    if (has(name, {"pause"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         // Two upright boxes, joined by taking the smaller distance.
                         const float d = std::min(sdBox(p - glm::vec2(-0.35f, 0), {0.17f, 0.75f}),
                                                  sdBox(p - glm::vec2(0.35f, 0), {0.17f, 0.75f}));
                         return white(cover(d, px));
                     }),
                0};
    if (has(name, {"close", "cross", "exit"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         // The distance to two crossing segments, less 0.14, makes round-ended
                         // strokes of that half thickness.
                         const float d = std::min(sdSegment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}),
                                                  sdSegment(p, {-0.6f, 0.6f}, {0.6f, -0.6f})) -
                                         0.14f;
                         return white(cover(d, px));
                     }),
                0};
    if (has(name, {"check", "tick"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         // Both strokes share the corner at (-0.2, -0.5), where their round ends
                         // merge into a clean bend.
                         const float d = std::min(sdSegment(p, {-0.65f, 0.0f}, {-0.2f, -0.5f}),
                                                  sdSegment(p, {-0.2f, -0.5f}, {0.7f, 0.6f})) -
                                         0.14f;
                         return white(cover(d, px));
                     }),
                0};
    if (has(name, {"joystick", "stick", "thumb"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         const float r = glm::length(p);
                         const float ring = cover(std::abs(r - 0.9f) - 0.06f, px);
                         const float base = cover(r - 0.9f, px) * 0.35f;
                         // The larger alpha wins, so the ring stays opaque over the 35% disc
                         // instead of adding to it.
                         return white(std::max(ring, base));
                     }),
                0};
    if (has(name, {"ring"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         return white(cover(std::abs(glm::length(p) - 0.85f) - 0.1f, px));
                     }),
                0};
    if (has(name, {"circle", "round", "dot", "knob", "handle"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float px) {
                         // Light runs from about 0.84 at the bottom to 1 at the top, for a
                         // slightly domed look.
                         return white(cover(glm::length(p) - 0.96f, px), 0.92f + 0.08f * p.y);
                     }),
                0};
    if (has(name, {"arrow", "left", "right", "up", "down"})) {
        float angle = 0.0f;  // pointing up
        // Angles turn anticlockwise from up. These tests are not exclusive, so the last match
        // decides; a bare "arrow" stays pointing up.
        if (has(name, {"left"})) angle = kPi / 2.0f;
        if (has(name, {"down"})) angle = kPi;
        if (has(name, {"right"})) angle = -kPi / 2.0f;
        const float c = std::cos(angle), s = std::sin(angle);
        return {
            draw(kIcon,
                 [c, s](glm::vec2 q, float px) {
                     // Turns the sample point back by the angle, which turns the picture forward:
                     // for left, the point (-0.85, 0) becomes (0, 0.85), the tip.
                     const glm::vec2 p(c * q.x + s * q.y, -s * q.x + c * q.y);
                     const float head = sdTriangle(p, {-0.75f, 0.05f}, {0.75f, 0.05f}, {0, 0.85f});
                     // The shaft ends at 0.07, just above the head's base at 0.05, so no gap shows
                     // between them.
                     const float shaft = sdBox(p - glm::vec2(0, -0.4f), {0.25f, 0.47f});
                     return white(cover(std::min(head, shaft), px));
                 }),
            0};
    }
    if (has(name, {"glow", "shadow", "vignette"}))
        return {draw(kIcon,
                     [](glm::vec2 p, float) {
                         const float r = glm::length(p);
                         // Fades from the centre to nothing at r = 1, with about 0.35 left
                         // halfway. The clamp keeps the corners from giving pow a negative base.
                         return white(std::pow(std::clamp(1.0f - r, 0.0f, 1.0f), 1.5f));
                     }),
                0};
    if (has(name, {"bar", "fill", "slider", "track"}))
        return {draw(64,
                     [](glm::vec2 p, float px) {
                         const float d = sdRoundBox(p, {0.97f, 0.97f}, 0.5f);
                         return white(cover(d, px), 0.9f + 0.1f * p.y);
                     }),
                16};
    return panelPicture();
}

}  // namespace engine::gl
