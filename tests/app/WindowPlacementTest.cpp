/*
 * Checks how a window's opening size is chosen and how it survives in the save. One test feeds a
 * table of wanted and usable sizes to the fitting function; the other writes and reads an
 * in-memory store, where each step builds on the values left by the one before.
 */
#include "app/window/WindowPlacement.h"

#include <gtest/gtest.h>

using app::window::WindowPlacement;

namespace {

TEST(WindowPlacement, AWindowIsMadeSmallerKeepingItsShapeUntilItFitsTheDisplay) {
    struct Case {
        glm::ivec2 wanted, usable, opened;
    };
    // The shrunk sizes come to nine tenths of the deciding side, fractions dropped: 1024 gives
    // 921, and 921 * 720 / 1280 gives 518.
    const Case cases[] = {
        {{1280, 720}, {1920, 1040}, {1280, 720}},  // fits as it is
        {{1280, 720}, {1024, 740}, {921, 518}},    // a 1024 x 768 desktop with its panel
        {{1280, 720}, {1366, 728}, {1164, 655}},   // a laptop's: the height decides
        {{1600, 1200}, {1024, 768}, {921, 691}},   // a size kept from a larger screen
        {{1280, 720}, {0, 0}, {1280, 720}},        // no display known
        {{200, 100}, {1920, 1080}, {480, 270}},    // never below the smallest window
        {{1280, 720}, {400, 300}, {400, 270}},     // the smallest window is kept, within reach
    };
    for (const Case& c : cases) {
        const glm::ivec2 opened = WindowPlacement::fit(c.wanted, c.usable);
        EXPECT_EQ(opened.x, c.opened.x) << c.wanted.x << "x" << c.wanted.y << " on " << c.usable.x;
        EXPECT_EQ(opened.y, c.opened.y) << c.wanted.x << "x" << c.wanted.y << " on " << c.usable.x;
    }
}

TEST(WindowPlacement, TheSaveKeepsTheWindowedSizeAndFullscreenAndIgnoresWhatIsNoSize) {
    auto store = engine::KeyValueStore::inMemory();
    EXPECT_EQ(WindowPlacement::rememberedSize(*store), WindowPlacement::kDefaultSize);
    EXPECT_FALSE(WindowPlacement::rememberedFullscreen(*store));
    WindowPlacement::remember(*store, {1000, 600}, true);
    // Reading the raw keys pins their names; a rename in both writer and reader would pass the
    // round trip alone.
    EXPECT_EQ(store->getInt("windowWidth"), 1000);
    EXPECT_EQ(store->getInt("windowHeight"), 600);
    EXPECT_EQ(store->getInt("windowFullscreen"), 1);
    EXPECT_EQ(WindowPlacement::rememberedSize(*store), glm::ivec2(1000, 600));
    EXPECT_TRUE(WindowPlacement::rememberedFullscreen(*store));
    WindowPlacement::remember(*store, {0, 0}, false);  // no windowed size known: kept
    EXPECT_EQ(WindowPlacement::rememberedSize(*store), glm::ivec2(1000, 600));
    EXPECT_FALSE(WindowPlacement::rememberedFullscreen(*store));

    // Written straight to the store, bypassing remember(). One bad side discards the pair: {-5,
    // 600} gives the whole default size, not a default width beside 600.
    for (auto [width, height] : {std::pair{-5, 600}, std::pair{1000, 0}, std::pair{99999, 600}}) {
        store->setInt("windowWidth", width);
        store->setInt("windowHeight", height);
        EXPECT_EQ(WindowPlacement::rememberedSize(*store), WindowPlacement::kDefaultSize) << width;
    }
    // The height is valid again, so only the text in the width can cause the default.
    store->setString("windowWidth", "wide");
    store->setInt("windowHeight", 600);
    EXPECT_EQ(WindowPlacement::rememberedSize(*store), WindowPlacement::kDefaultSize);
}

}  // namespace
