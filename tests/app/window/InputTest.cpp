#include <gtest/gtest.h>

#include "WindowHarness.h"

using windowtest::OffscreenWindow;

namespace {

TEST_F(OffscreenWindow, KeysThroughTheEventQueueMoveTheStickAndPressTheButtons) {
    engine::InputState& input = engine().input();
    run("key Left down\nframes 1\n");
    EXPECT_EQ(input.axis("Horizontal"), -1.0f);
    run("key D down\nframes 1\n");  // left and right together cancel out
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);
    run("key Left up\nkey Up down\nkey Space down\nkey Escape down\nframes 1\n");
    EXPECT_EQ(input.axis("Horizontal"), 1.0f);
    EXPECT_EQ(input.axis("Vertical"), 1.0f);
    EXPECT_TRUE(input.button("Fire1"));
    EXPECT_TRUE(input.button("Cancel"));
    run("key D up\nkey Up up\nkey Space up\nkey Escape up\nframes 1\n");
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);
    EXPECT_EQ(input.axis("Vertical"), 0.0f);
    EXPECT_FALSE(input.button("Fire1"));
    EXPECT_FALSE(input.button("Cancel"));
}

TEST_F(OffscreenWindow, TheKeyboardLeavesAnAxisAloneUntilItsKeysChange) {
    // An on-screen stick (here the driver) sets the axis; idle keys do not reset it.
    run("axis Horizontal 0.4\nframes 5\n");
    EXPECT_FLOAT_EQ(engine().input().axis("Horizontal"), 0.4f);
    run("key Right down\nframes 1\nkey Right up\nframes 1\n");
    EXPECT_EQ(engine().input().axis("Horizontal"), 0.0f);
}

TEST_F(OffscreenWindow, AnUnknownKeyNameIsADriverError) {
    std::istringstream in("key Warp9 down\n");
    EXPECT_EQ(game->runScript(in, out), 1);
    EXPECT_NE(out.str().find("'Warp9' is not a key name"), std::string::npos) << out.str();
    std::istringstream bad("key Left sideways\n");
    EXPECT_EQ(game->runScript(bad, out), 1);
    EXPECT_NE(out.str().find("usage: key NAME down|up"), std::string::npos);
}

}  // namespace
