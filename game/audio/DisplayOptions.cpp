/*
 * Shows and changes the window and scene settings without keeping a copy of them: `refresh` reads
 * the platform and the graphics settings anew, every frame and after each change. Window changes
 * go through `applyWindow`, which requests the mode and then stores it. Scale steps go through
 * `stepScale`, which turns the scale in effect into the player's own choice, while the automatic
 * operations give that choice up again.
 */
#include "game/audio/DisplayOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

constexpr float kScaleStep = 0.05f;

engine::Platform& platform() {
    return engine::Engine::current().platform();
}

engine::GraphicsSettings& graphics() {
    return engine::GraphicsSettings::of(engine::Engine::current());
}

glm::ivec2 windowPixels() {
    const engine::DeviceInfo& device = engine::Engine::current().device();
    return {device.screenWidth, device.screenHeight};
}

}  // namespace

void DisplayOptions::inspect(engine::Inspector<DisplayOptions>& t) {
    using D = DisplayOptions;
    t.field("screenText", &D::screenText)
        .field("windowSizeText", &D::windowSizeText)
        .field("renderScaleText", &D::renderScaleText)
        .field("frameCounterText", &D::frameCounterText)
        .field("autoScaleText", &D::autoScaleText)
        .op("toggleFullscreen", &D::toggleFullscreen)
        .op("largerWindow", &D::largerWindow)
        .op("smallerWindow", &D::smallerWindow)
        .op("sharperScene", &D::sharperScene)
        .op("fasterScene", &D::fasterScene)
        .op("automaticScene", &D::automaticScene)
        .op("toggleAutomaticScale", &D::toggleAutomaticScale)
        .op("toggleFrameCounter", &D::toggleFrameCounter);
}

// Must stay in ascending order, since `largerWindow` and `smallerWindow` take the first match from
// either end. All sizes are 16:9.
const std::vector<glm::ivec2>& DisplayOptions::windowSizes() {
    static const std::vector<glm::ivec2> sizes = {{800, 450},  {1024, 576},  {1280, 720},
                                                  {1600, 900}, {1920, 1080}, {2560, 1440}};
    return sizes;
}

void DisplayOptions::onEnable() {
    refresh();
}

void DisplayOptions::update() {
    refresh();
}

void DisplayOptions::refresh() {
    const engine::WindowMode& mode = platform().windowMode();
    if (screenText) screenText->text = mode.fullscreen ? "FULLSCREEN" : "WINDOW";
    if (windowSizeText) windowSizeText->text = fmt::format("{} x {}", mode.width, mode.height);
    engine::GraphicsSettings& g = graphics();
    // Rounded to the nearest percent; a bare cast would cut a product just under a whole number
    // down by one.
    const int percent = static_cast<int>(std::lround(g.renderScale(windowPixels()) * 100.0f));
    if (renderScaleText) renderScaleText->text = fmt::format("{}%", percent);
    if (autoScaleText) autoScaleText->text = g.hasChosenRenderScale() ? "OFF" : "ON";
    if (frameCounterText) frameCounterText->text = g.showFps() ? "ON" : "OFF";
}

// Stores the values asked for, not those the platform ends up with. The texts read the platform's
// mode, so they can differ from the stored values until the request is carried out.
void DisplayOptions::applyWindow(bool fullscreen, glm::ivec2 size) {
    platform().requestWindowMode({fullscreen, size.x, size.y});
    engine::Prefs::setInt(kFullscreenKey, fullscreen ? 1 : 0);
    engine::Prefs::setInt(kWidthKey, size.x);
    engine::Prefs::setInt(kHeightKey, size.y);
    refresh();
}

void DisplayOptions::toggleFullscreen() {
    const engine::WindowMode& mode = platform().windowMode();
    applyWindow(!mode.fullscreen, {mode.width, mode.height});
}

// Width decides and height breaks a tie, so a window dragged to an odd size still finds its
// neighbour: 1300 x 700 goes to 1600 x 900, and 1280 x 700 to 1280 x 720. At 2560 x 1440 or wider
// nothing matches and nothing is requested or saved.
void DisplayOptions::largerWindow() {
    const engine::WindowMode& mode = platform().windowMode();
    for (const glm::ivec2& size : windowSizes())
        if (size.x > mode.width || (size.x == mode.width && size.y > mode.height)) {
            applyWindow(mode.fullscreen, size);
            return;
        }
}

// The same comparison from the large end: 1300 x 700 goes to 1280 x 720, and 800 x 450 stays.
void DisplayOptions::smallerWindow() {
    const engine::WindowMode& mode = platform().windowMode();
    const auto& sizes = windowSizes();
    for (auto it = sizes.rbegin(); it != sizes.rend(); ++it)
        if (it->x < mode.width || (it->x == mode.width && it->y < mode.height)) {
            applyWindow(mode.fullscreen, *it);
            return;
        }
}

void DisplayOptions::stepScale(float by) {
    engine::GraphicsSettings& g = graphics();
    // In whole steps from the scale shown, so AUTO (85%) goes to 90% or 80%.
    const float now = std::round(g.renderScale(windowPixels()) / kScaleStep) * kScaleStep;
    // A scale of 0.87 is first rounded to 0.85, then a step up stores 0.90. At either limit the
    // clamp holds the value, yet it is still stored as a choice.
    g.setRenderScale(std::clamp(now + by, engine::GraphicsSettings::kMinRenderScale,
                                engine::GraphicsSettings::kMaxRenderScale));
    refresh();
}

void DisplayOptions::sharperScene() {
    stepScale(kScaleStep);
}

void DisplayOptions::fasterScene() {
    stepScale(-kScaleStep);
}

void DisplayOptions::automaticScene() {
    graphics().useDefaultRenderScale();
    refresh();
}

// Switching automatic off stores the scale in effect at that moment, so the picture does not
// change until the player steps it.
void DisplayOptions::toggleAutomaticScale() {
    engine::GraphicsSettings& g = graphics();
    if (g.hasChosenRenderScale())
        g.useDefaultRenderScale();
    else
        g.setRenderScale(g.renderScale(windowPixels()));
    refresh();
}

void DisplayOptions::toggleFrameCounter() {
    graphics().setShowFps(!graphics().showFps());
    refresh();
}

}  // namespace game
