/*
 * Checks the render scale, the frame counter and the scenery density that an engine's graphics
 * settings report. The render scale is the player's stored choice if that is valid, and otherwise
 * follows from the device class's pixel budget and the window's size. The tests also look into the
 * engine's store and log, to see what is saved and what is reported.
 */
#include "engine/render/GraphicsSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using engine::Engine;
using engine::GraphicsSettings;

namespace {

TEST(GraphicsSettings, TheDefaultRenderScaleFitsTheDeviceClassesBudgetToTheWindow) {
    Engine e;
    GraphicsSettings& g = GraphicsSettings::of(e);
    struct Case {
        int level;
        glm::ivec2 window;
        float scale;
    };
    const Case cases[] = {
        {3, {1280, 720}, 0.6f},    // 0.92 MP against 0.34 MP: 0.607, stepped down
        {4, {1920, 1080}, 0.6f},   // 2.07 MP against 0.75 MP: 0.602
        {1, {1280, 720}, 0.5f},    // 0.26 MP: 0.53
        {2, {640, 360}, 1.0f},     // smaller than the budget: full resolution
        {0, {3840, 2160}, 0.25f},  // never below a quarter
        {5, {2560, 1440}, 0.6f},   // 3.7 MP against 1.5 MP: 0.64
        {6, {3840, 2160}, 1.0f},   // above the table: no limit
        {-1, {1280, 720}, 0.5f},   // unknown classes below the table take its first budget
    };
    // The scale applies to width and height alike, so it is the square root of budget over window
    // pixels: √(0.34 / 0.92) = 0.607. Rounding down to 0.6 keeps the picture within the budget.
    for (const Case& c : cases) {
        g.setQualityLevel(c.level);
        EXPECT_FLOAT_EQ(g.renderScale(c.window), c.scale)
            << "level " << c.level << " at " << c.window.x << "x" << c.window.y;
    }
}

TEST(GraphicsSettings, ThePlayersRenderScaleIsStoredClampedAndForgottenOnRequest) {
    Engine e;
    GraphicsSettings& g = GraphicsSettings::of(e);
    g.setQualityLevel(3);
    g.setRenderScale(0.6f);
    EXPECT_FLOAT_EQ(e.store().getFloat("renderScale"), 0.6f);
    EXPECT_FLOAT_EQ(g.renderScale({1280, 720}), 0.6f);
    // The default for this window would be near 0.4, so 0.6 can only be the stored choice.
    EXPECT_FLOAT_EQ(g.renderScale({1920, 1080}), 0.6f);  // the choice, whatever the window
    g.setRenderScale(3.0f);
    EXPECT_FLOAT_EQ(g.renderScale({1280, 720}), 1.0f);
    g.setRenderScale(0.01f);
    EXPECT_FLOAT_EQ(g.renderScale({1280, 720}), 0.25f);
    g.useDefaultRenderScale();
    EXPECT_FALSE(e.store().hasKey("renderScale"));
    EXPECT_FLOAT_EQ(g.renderScale({1280, 720}), 0.6f);
}

TEST(GraphicsSettings, ADamagedSavedRenderScaleIsReportedOnceAndTheDefaultUsed) {
    // One value is out of range, the other of the wrong type. The unary plus turns each lambda
    // into a function pointer, giving the list a single element type.
    for (const auto& write : {+[](Engine& e) { e.store().setFloat("renderScale", 7.5f); },
                              +[](Engine& e) { e.store().setString("renderScale", "big"); }}) {
        Engine e;
        write(e);
        GraphicsSettings& g = GraphicsSettings::of(e);
        g.setQualityLevel(3);
        EXPECT_FALSE(g.hasChosenRenderScale());
        EXPECT_FLOAT_EQ(g.renderScale({1280, 720}), 0.6f);
        // Asked a second time so that a repeated warning would show in the count.
        EXPECT_FLOAT_EQ(g.renderScale({1280, 720}), 0.6f);
        int warnings = 0;
        for (const auto& line : e.log().lines())
            warnings += line.text.find("\"renderScale\"") != std::string::npos;
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(e.store().hasKey("renderScale"));  // left as it was, not overwritten
    }
}

TEST(GraphicsSettings, TheFrameCounterShowsByTheSaveOrForOneRun) {
    Engine e;
    GraphicsSettings& g = GraphicsSettings::of(e);
    EXPECT_FALSE(g.showFps());
    g.setShowFps(true);
    EXPECT_EQ(e.store().getInt("showFps"), 1);
    EXPECT_TRUE(g.showFps());
    g.setShowFps(false);
    EXPECT_FALSE(g.showFps());
    // The switch for one run outranks the saved 0 and leaves it unchanged.
    g.showFpsForThisRun();
    EXPECT_TRUE(g.showFps());
    EXPECT_EQ(e.store().getInt("showFps"), 0);
}

TEST(GraphicsSettings, StrongerDeviceClassesCarryMoreScenery) {
    Engine e;
    GraphicsSettings& g = GraphicsSettings::of(e);
    // Starting at 0 makes the first pass demand a density above zero at level 0.
    float last = 0.0f;
    for (int level = 0; level <= 5; ++level) {
        g.setQualityLevel(level);
        EXPECT_GT(g.sceneryDensity(), last) << level;
        last = g.sceneryDensity();
    }
    EXPECT_FLOAT_EQ(last, 1.0f);
}

}  // namespace
