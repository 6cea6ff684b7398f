/*
 * Drives the game in a 640 x 360 offscreen window by short scripts and judges the result by
 * screenshots, renderer counters and device facts. Regions are given in fractions of the picture,
 * with y counted down from the top. A change to the scene shows only in a later frame, so each one
 * is followed by a run of at least one frame before the next check.
 */
#include <gtest/gtest.h>

#include "WindowHarness.h"
#include "engine/render/MeshBuilder.h"

using windowtest::differingPixels;
using windowtest::meanColour;
using windowtest::OffscreenWindow;

namespace {

// Blue must lead red by a tenth as well as pass one half, so white and grey fail although their
// blue is high: (0.25, 0.5, 0.9) passes, (0.9, 0.9, 0.9) does not.
bool blueSky(glm::vec3 c) {
    return c.b > c.r + 0.1f && c.b > 0.5f;
}

TEST_F(OffscreenWindow, TheDemoShowsSkyAboveGroundAndItsInterfaceText) {
    run("frames 3\n");
    const auto withTitle = shot("demo");
    ASSERT_EQ(withTitle.width, 640);
    ASSERT_EQ(withTitle.height, 360);
    // The camera looks slightly down: sky in the top corners, ground across the bottom.
    const glm::vec3 topLeft = meanColour(withTitle, 0.0f, 0.0f, 0.2f, 0.15f);
    const glm::vec3 bottom = meanColour(withTitle, 0.0f, 0.85f, 1.0f, 1.0f);
    EXPECT_TRUE(blueSky(topLeft)) << topLeft.r << " " << topLeft.g << " " << topLeft.b;
    EXPECT_FALSE(blueSky(bottom)) << bottom.r << " " << bottom.g << " " << bottom.b;
    EXPECT_LT(bottom.b, topLeft.b - 0.2f);
    // The title is drawn where its rect is, and only there.
    run("set Canvas/Title Text.text \"\"\nframes 1\n");
    const auto withoutTitle = shot("demo-untitled");
    EXPECT_GT(differingPixels(withTitle, withoutTitle, 0.3f, 0.0f, 0.7f, 0.16f), 400);
    // Below a fifth of the height not one pixel may differ, so nothing else in the demo may move
    // between the two shots. The band from 0.16 to 0.2 is left unchecked.
    EXPECT_EQ(differingPixels(withTitle, withoutTitle, 0.0f, 0.2f, 1.0f, 1.0f), 0);
    // The button's label and the count are text too.
    EXPECT_GT(meanColour(withTitle, 0.45f, 0.5f, 0.55f, 0.54f).r, 0.3f);
}

TEST_F(OffscreenWindow, AnInterfaceScaledToNothingDrawsNoneOfItsChildren) {
    run("frames 2\n");
    // Without a count above zero here, the zeros below would prove nothing.
    EXPECT_GT(game->renderer().uiStats().glyphs, 0);
    EXPECT_GT(game->renderer().uiStats().quads, 0);
    engine().find("Canvas")->transform().setLocalScale(glm::vec3(0.0f));
    run("frames 1\n");
    EXPECT_EQ(game->renderer().uiStats().glyphs, 0);
    EXPECT_EQ(game->renderer().uiStats().quads, 0);
}

TEST_F(OffscreenWindow, AClickOfTheMouseThroughTheWindowPressesTheButtonUnderIt) {
    run("frames 2\n");
    // "Press me" sits at (960, 520) of the 1920 x 1080 canvas: (320, 187) of this window.
    game->pushMouseButton({320, 187}, true);
    // Canvas y runs up and window y runs down, at three canvas units to a pixel: 520 / 3 is about
    // 173, and 360 - 173 is 187. Press and release are queued before the same frame, so a click
    // that short must still count.
    game->pushMouseButton({320, 187}, false);
    game->pushMouseButton({20, 20}, true);  // on nothing
    game->pushMouseButton({20, 20}, false);
    run("frames 1\nprint text Canvas/Count\n");
    EXPECT_NE(out.str().find("Presses: 1"), std::string::npos) << out.str();
}

TEST_F(OffscreenWindow, TheShowcaseDrawsWhatItsCameraSeesWithinItsFarClip) {
    run("load Showcase\nframes 20\n");
    const auto p = shot("showcase");
    EXPECT_TRUE(blueSky(meanColour(p, 0.0f, 0.0f, 0.3f, 0.12f)));
    const glm::vec3 ground = meanColour(p, 0.0f, 0.8f, 0.2f, 1.0f);
    EXPECT_GT(ground.g, ground.b + 0.1f);  // grass
    EXPECT_GT(ground.g, ground.r);
    const auto& stats = game->renderer().sceneStats();
    EXPECT_TRUE(stats.camera);
    EXPECT_GT(stats.drawCalls, 20);
    EXPECT_GT(stats.culled, 0);  // the trees behind the camera
    // Twenty scripted frames of 1/60 s are a third of a second, in which the smoke's rate of 25 a
    // second gives about eight particles.
    EXPECT_GT(stats.particles, 0);
    const int seen = stats.renderers - stats.culled;
    run("set \"Main Camera\" Camera.farClipPlane 25\nframes 1\n");
    EXPECT_LT(game->renderer().sceneStats().renderers - game->renderer().sceneStats().culled, seen);
    // No active camera: nothing of the world is drawn.
    engine().find("Main Camera")->setActive(false);
    run("frames 1\n");
    EXPECT_FALSE(game->renderer().sceneStats().camera);
    EXPECT_EQ(game->renderer().sceneStats().drawCalls, 0);
}

TEST_F(OffscreenWindow, MeshesAndTexturesAreUploadedOnceAndAgainOnlyWhenChanged) {
    run("load Showcase\nframes 5\n");
    const auto meshes = game->renderer().meshes().uploads();
    const auto textures = game->renderer().textures().uploads();
    run("frames 30\n");
    EXPECT_EQ(game->renderer().meshes().uploads(), meshes);
    EXPECT_EQ(game->renderer().textures().uploads(), textures);
    auto* ring = engine().find("Ring0")->getComponent<engine::MeshRenderer>();
    ring->mesh->positions[0].x += 0.5f;
    // The vertex was edited in place, so the mesh pointer is still the same; the raised version
    // marks the change.
    ring->mesh->version += 1;
    ring->material()->setMainTexture(showcase::texture("checker", {1, 0, 0, 1}, {1, 1, 1, 1}, 8));
    run("frames 3\n");
    EXPECT_EQ(game->renderer().meshes().uploads(), meshes + 1);
    EXPECT_EQ(game->renderer().textures().uploads(), textures + 1);
}

TEST_F(OffscreenWindow, AScreenshotIsTheFrameJustDrawn) {
    run("frames 1\n");
    const auto before = shot("before");
    // Only one frame runs between the change and the shot, so a picture one frame late would show
    // the old colour and fail.
    run("set Canvas/AddButton Image.color (1,0,0,1)\nframes 1\n");
    const auto after = shot("after");
    EXPECT_GT(differingPixels(before, after, 0.38f, 0.45f, 0.62f, 0.58f), 1000);
    const glm::vec3 button = meanColour(after, 0.40f, 0.49f, 0.42f, 0.52f);
    EXPECT_GT(button.r, 0.8f);
    EXPECT_LT(button.b, 0.2f);
}

TEST_F(OffscreenWindow, TheDeviceFactsComeFromTheMachineAndTheWindow) {
    const engine::DeviceInfo& d = engine().device();
    EXPECT_EQ(d.screenWidth, 640);
    EXPECT_EQ(d.screenHeight, 360);
    EXPECT_EQ(d.safeArea.width, 640.0f);
    EXPECT_EQ(d.orientation, engine::ScreenOrientation::LandscapeLeft);
    // These differ from machine to machine, so only lower bounds are checked.
    EXPECT_GT(d.systemMemoryMB, 256);
    EXPECT_GT(d.graphicsMemoryMB, 0);
    EXPECT_GT(d.dpi, 0.0f);
    EXPECT_FALSE(d.locale.empty());
}

}  // namespace
