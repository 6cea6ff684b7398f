/*
 * Inspects generated pictures pixel by pixel. One helper describes a texture with two fixed
 * colours, texturePixels turns the description into pixels, and two measures reduce those to
 * numbers: the difference between two columns and the range of colours used. Sprites come from
 * spritePicture by name alone and are judged by their border and by the alpha and colour at chosen
 * points.
 */
#include "engine/render/gl/TexturePatterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

using namespace engine;
using engine::gl::Pixels;
using engine::gl::spritePicture;
using engine::gl::texturePixels;

namespace {

// The two colours are far apart in red, 0.2 against 0.9, which lets a test tell them apart by that
// channel.
Texture described(const std::string& pattern, int size = 64) {
    Texture t;
    t.name = pattern;
    t.pattern = pattern;
    t.color = {0.2f, 0.5f, 0.1f, 1};
    t.secondColor = {0.9f, 0.85f, 0.4f, 1};
    t.width = size;
    t.height = size;
    return t;
}

// Mean RGBA distance between columns a and b, averaged over the rows so that pictures of different
// heights can share one limit.
float columnDifference(const Pixels& p, int a, int b) {
    float sum = 0;
    for (int y = 0; y < p.height; ++y) sum += glm::length(p.get(a, y) - p.get(b, y));
    return sum / static_cast<float>(p.height);
}

// Diagonal of the box that holds the picture's colours. lo starts at 1 and hi at 0, which suits
// channels from 0 to 1. Alpha counts as well, so a picture that varies in opacity alone is not
// flat.
float spread(const Pixels& p) {
    glm::vec4 lo(1), hi(0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            lo = glm::min(lo, p.get(x, y));
            hi = glm::max(hi, p.get(x, y));
        }
    return glm::length(hi - lo);
}

TEST(TexturePatterns, PlainAndUnknownPatternsAreTheColourEverywhere) {
    for (const char* name : {"plain", "no-such-pattern"}) {
        const Pixels p = texturePixels(described(name, 8));
        ASSERT_EQ(p.width, 8);
        // Channels are stored as bytes, so 0.5 can come back as 128 / 255, about 0.502; the limit
        // of 0.01 leaves room for that.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_LT(glm::length(p.get(x, y) - glm::vec4(0.2f, 0.5f, 0.1f, 1)), 0.01f);
    }
}

TEST(TexturePatterns, EveryPatternDrawsSomethingOfItsOwnAtTheAskedSize) {
    const char* names[] = {"checker",  "stripes", "hazard", "gradient", "noise",    "grass",
                           "sand",     "snow",    "rock",   "dirt",     "water",    "asphalt",
                           "concrete", "runway",  "road",   "windows",  "bricks",   "planks",
                           "metal",    "panels",  "camo",   "arrow",    "propblur", "soft",
                           "circle",   "clouds"};
    std::vector<std::vector<std::uint8_t>> seen;
    for (const char* name : names) {
        Texture t = described(name);
        // Unequal sides would show a swapped width and height. Size and colours are the same for
        // each name, so a difference in the bytes comes from the pattern.
        t.width = 96;
        t.height = 48;
        const Pixels p = texturePixels(t);
        EXPECT_EQ(p.width, 96) << name;
        EXPECT_EQ(p.height, 48) << name;
        EXPECT_GT(spread(p), 0.05f) << name << " is flat";
        for (const auto& other : seen) EXPECT_NE(p.rgba, other) << name << " repeats a pattern";
        seen.push_back(p.rgba);
    }
    Texture huge = described("noise");
    // An oversized width is brought down to 2048 and a zero height up to 1.
    huge.width = 100000;
    huge.height = 0;
    const Pixels clamped = texturePixels(huge);
    EXPECT_EQ(clamped.width, 2048);
    EXPECT_EQ(clamped.height, 1);
}

TEST(TexturePatterns, NaturalSurfacesTileWithoutASeam) {
    for (const char* name : {"noise", "grass", "sand", "snow", "rock", "water", "dirt", "clouds"}) {
        const Pixels p = texturePixels(described(name, 128));
        // Across the wrap (last column to first) the picture changes no more than between
        // neighbours inside it.
        float inside = 0;
        // Takes every ninth pair of columns, from 1 and 2 up to 118 and 119, and keeps the largest
        // change. If that is 0.04, the wrap may differ by 0.08; the fixed 0.02 keeps a very smooth
        // picture from failing on a tiny difference.
        for (int x = 1; x < 127; x += 9) inside = std::max(inside, columnDifference(p, x, x + 1));
        EXPECT_LE(columnDifference(p, 127, 0), inside * 1.5f + 0.02f) << name;
    }
}

TEST(TexturePatterns, TheGradientRunsFromTheBottomUpAndSoftDotsFadeOut) {
    const Pixels g = texturePixels(described("gradient", 16));
    // Rows are stored from the top: the top row is near the second colour.
    EXPECT_GT(g.get(0, 0).r, 0.8f);
    EXPECT_LT(g.get(0, 15).r, 0.3f);
    const Pixels soft = texturePixels(described("soft", 32));
    EXPECT_GT(soft.get(16, 16).a, 0.8f);
    EXPECT_EQ(soft.get(0, 0).a, 0.0f);
}

TEST(TexturePatterns, SpritesAreShapesAndPanelsStretchByTheirBorders) {
    const auto coin = spritePicture("CoinIcon");
    const int n = coin.pixels.width;
    EXPECT_EQ(coin.border, 0);
    EXPECT_EQ(coin.pixels.get(0, 0).a, 0.0f);
    EXPECT_GT(coin.pixels.get(n / 2, n / 2).a, 0.99f);
    EXPECT_GT(coin.pixels.get(n / 2, n / 2).r, coin.pixels.get(n / 2, n / 2).b + 0.3f);  // gold
    // Words count, not letters: a background is no "round" dot; a pause panel is a panel.
    EXPECT_GT(spritePicture("PausePanel").border, 0);
    EXPECT_EQ(spritePicture("pause").border, 0);
    const auto button = spritePicture("btn_background");
    EXPECT_GT(button.border, 0);
    EXPECT_GT(button.pixels.get(button.pixels.width / 2, button.pixels.height / 2).a, 0.99f);
    EXPECT_EQ(button.pixels.get(0, 0).a, 0.0f);  // rounded corner
    // Arrows point the way their name says: the wide head is on that side, the narrow shaft
    // on the other.
    const auto left = spritePicture("leftArrow");
    const auto right = spritePicture("arrow_right");
    const int m = left.pixels.width;
    // The probe row lies a quarter of the way down, where the head is opaque and the shaft does
    // not reach. In a picture 64 pixels wide the columns are 25 and 38 and the row is 16: a left
    // arrow is opaque at 25 and clear at 38, a right arrow the reverse. The left picture's width
    // serves for both.
    const int nearLeft = m * 4 / 10, nearRight = m * 6 / 10, high = m / 4;
    EXPECT_GT(left.pixels.get(nearLeft, high).a, 0.5f);
    EXPECT_LT(left.pixels.get(nearRight, high).a, 0.5f);
    EXPECT_GT(right.pixels.get(nearRight, high).a, 0.5f);
    EXPECT_LT(right.pixels.get(nearLeft, high).a, 0.5f);
}

}  // namespace
