#include <gtest/gtest.h>

#include "WindowHarness.h"
#include "engine/input/InputBindings.h"

using windowtest::OffscreenWindow;

namespace {

// Counts the frames in which an input button went down, as game code sees them.
class DownCounter : public engine::Script<DownCounter> {
  public:
    static constexpr std::string_view typeName = "DownCounter";
    static void inspect(engine::Inspector<DownCounter>&) {}
    std::string name;
    int downs = 0;
    void update() override { downs += engine::Input::getButtonDown(name) ? 1 : 0; }
};

TEST_F(OffscreenWindow, KeysThroughTheEventQueueMoveTheStickAndPressTheButtons) {
    engine::InputState& input = engine().input();
    run("key Left down\nframes 1\n");
    EXPECT_EQ(input.axis("Horizontal"), -1.0f);
    run("key D down\nframes 1\n");  // left and right together cancel out
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);
    run("key Left up\nkey Up down\nkey Space down\nkey Escape down\nframes 1\n");
    EXPECT_EQ(input.axis("Horizontal"), 1.0f);
    EXPECT_EQ(input.axis("Vertical"), -1.0f);  // up climbs, as the on-screen up arrow does
    EXPECT_TRUE(input.button("Fire1"));
    EXPECT_TRUE(input.button("Cancel"));
    run("key D up\nkey Up up\nkey Space up\nkey Escape up\nframes 1\n");
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);
    EXPECT_EQ(input.axis("Vertical"), 0.0f);
    EXPECT_FALSE(input.button("Fire1"));
    EXPECT_FALSE(input.button("Cancel"));
}

TEST_F(OffscreenWindow, InvertedPitchAndReboundKeysTakeEffectAtOnce) {
    engine::InputState& input = engine().input();
    auto& bindings = engine::InputBindings::of(engine());
    bindings.setInvertPitch(true);
    run("key W down\nframes 1\n");
    EXPECT_EQ(input.axis("Vertical"), 1.0f);  // a pilot's stick: forward dives
    run("key W up\nframes 1\n");
    bindings.setInvertPitch(false);

    ASSERT_FALSE(bindings.bindKey("Boost", 0, "K"));
    run("key K down\nframes 1\n");
    EXPECT_TRUE(input.button("Boost"));
    run("key K up\nkey B down\nframes 1\n");
    EXPECT_FALSE(input.button("Boost"));

    // Rebinding from the settings panel: the next key goes to the action, not to the game.
    std::optional<std::string> result = "not heard";
    bindings.captureNext("Nitro", 0, [&](const std::optional<std::string>& r) { result = r; });
    run("key B up\nkey J down\nframes 1\nkey J up\nframes 1\n");
    EXPECT_EQ(result, std::nullopt);
    EXPECT_FALSE(input.button("Nitro"));
    run("key J down\nframes 1\n");
    EXPECT_TRUE(input.button("Nitro"));
}

TEST_F(OffscreenWindow, AVirtualControllerSteersPressesAndMovesBetweenButtons) {
    engine::InputState& input = engine().input();
    auto& moves = engine().createObject("Counter").addComponent<DownCounter>();
    moves.name = "NavUp";
    run("pad lefty -1\npad a down\nframes 1\n");  // stick pushed up (controllers report y down)
    EXPECT_EQ(input.axis("Vertical"), -1.0f);
    EXPECT_TRUE(input.button("Fire1"));
    EXPECT_TRUE(input.button("Submit"));
    EXPECT_EQ(moves.downs, 1);  // well over: a move between buttons
    run("seconds 0.3\n");
    EXPECT_EQ(moves.downs, 1);
    run("seconds 0.5\n");  // held on: it moves again and again
    EXPECT_GE(moves.downs, 3);
    run("pad lefty 0\npad a up\npad start down\nframes 1\n");
    EXPECT_EQ(input.axis("Vertical"), 0.0f);
    EXPECT_FALSE(input.button("Fire1"));
    EXPECT_TRUE(input.button("Pause"));
    std::istringstream bad("pad warp down\n");
    EXPECT_EQ(game->runScript(bad, out), 1);
    EXPECT_NE(out.str().find("'warp' is not a controller button"), std::string::npos);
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
