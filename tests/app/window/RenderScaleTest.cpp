// The render scale and the frame counter in the window: the world drawn smaller and stretched,
// the interface at the window's own resolution; the counter shown by the save or for a run.
#include <gtest/gtest.h>

#include <cmath>

#include "WindowHarness.h"
#include "engine/render/GraphicsSettings.h"

using windowtest::OffscreenWindow;

namespace {

// Sharp steps along the rows of a block: neighbouring pixels that differ by more than a
// quarter of the range in some channel. Text drawn at the window's resolution has many; text
// stretched from a smaller picture has its edges spread over several pixels and far fewer.
int sharpSteps(const engine::gl::Pixels& p, float x0, float y0, float x1, float y1) {
    int n = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(p.height));
         y < static_cast<int>(y1 * static_cast<float>(p.height)); ++y)
        for (int x = static_cast<int>(x0 * static_cast<float>(p.width));
             x + 1 < static_cast<int>(x1 * static_cast<float>(p.width)); ++x) {
            const glm::vec4 d = glm::abs(p.get(x + 1, y) - p.get(x, y));
            n += std::max({d.r, d.g, d.b}) > 0.25f;
        }
    return n;
}

TEST_F(OffscreenWindow, TheRenderScaleSizesTheWorldAndLeavesTheInterfaceSharp) {
    // The demo's title, white on the sky, across the top of the window.
    constexpr float kX0 = 0.2f, kY0 = 0.02f, kX1 = 0.8f, kY1 = 0.16f;
    auto& settings = engine::GraphicsSettings::of(engine());
    run("setkey renderScale float 1\nframes 2\n");
    EXPECT_EQ(game->renderer().sceneSize(), glm::ivec2(640, 360));
    const int full = sharpSteps(shot("scale-1"), kX0, kY0, kX1, kY1);
    ASSERT_GT(full, 100);
    for (const float scale : {0.5f, 0.25f}) {
        settings.setRenderScale(scale);
        run("frames 1\n");
        const glm::ivec2 world = game->renderer().sceneSize();
        EXPECT_EQ(world, glm::ivec2(glm::round(glm::vec2(640, 360) * scale))) << scale;
        EXPECT_EQ(game->renderer().frameSize(), glm::ivec2(640, 360));
        const engine::gl::Pixels p = shot("scale-" + std::to_string(scale));
        EXPECT_EQ(p.width, 640);
        EXPECT_GT(sharpSteps(p, kX0, kY0, kX1, kY1), full * 9 / 10) << scale;
    }
    // Back to the default of the device class: this small window is drawn whole.
    run("delkey renderScale\nframes 1\n");
    EXPECT_EQ(game->renderer().sceneSize(), glm::ivec2(640, 360));
}

TEST_F(OffscreenWindow, TheFrameCounterShowsWhileTheSaveAsksForIt) {
    run("frames 2\nprint active FPSCounter\n");
    EXPECT_NE(out.str().find("active FPSCounter = missing"), std::string::npos) << out.str();
    run("setkey showFps int 1\nframes 90\nprint text FPSCounter/Panel/Text\n");
    // Scripted frames are 1/60 s long, and the counter has settled on them.
    const std::string shown = "text FPSCounter/Panel/Text = \"";
    const std::size_t at = out.str().find(shown);
    ASSERT_NE(at, std::string::npos) << out.str();
    const int fps = std::stoi(out.str().substr(at + shown.size()));
    EXPECT_GE(fps, 60);
    EXPECT_LE(fps, 61);
    EXPECT_NE(out.str().find(" FPS\"", at), std::string::npos) << out.str();
    // It stays through a scene load, and goes when the setting does.
    run("load Showcase\nframes 2\nprint active FPSCounter\n");
    EXPECT_NE(out.str().find("active FPSCounter = true"), std::string::npos) << out.str();
    run("setkey showFps int 0\nframes 1\nprint active FPSCounter\n");
    EXPECT_NE(out.str().find("active FPSCounter = false"), std::string::npos) << out.str();
}

}  // namespace
