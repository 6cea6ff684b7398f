/*
 * Decides how much is drawn, from the device's quality level and the player's saved choices. A
 * usable saved render scale wins; otherwise the scale is computed from the level's pixel budget
 * and the window size. Choices are read from the store on each call, so a change there takes
 * effect at once.
 */
#include "engine/render/GraphicsSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

GraphicsSettings& GraphicsSettings::of(Engine& engine) {
    if (auto* m = engine.module<GraphicsSettings>()) return *m;
    return static_cast<GraphicsSettings&>(
        engine.addModule(std::make_unique<GraphicsSettings>(engine)));
}

float GraphicsSettings::pixelBudget(int qualityLevel) {
    // Millions of pixels: a phone-class device draws about a 640 x 360 scene, a mid-range one
    // about 1024 x 576, the strongest any window at full resolution.
    static constexpr float kBudgets[] = {0.23f, 0.3f, 0.45f, 0.6f, 1.3f, 2.2f};
    if (qualityLevel < 0) return kBudgets[0];
    // Levels above the table get a budget so large that the scale always ends at the maximum.
    if (qualityLevel > 5) return 1.0e9f;
    return kBudgets[qualityLevel];
}

float GraphicsSettings::defaultRenderScale(glm::ivec2 windowPixels) const {
    // Sizes below 1 count as 1, which keeps the division below from dividing by zero for an empty
    // window.
    const double pixels = static_cast<double>(std::max(windowPixels.x, 1)) *
                          static_cast<double>(std::max(windowPixels.y, 1)) / 1.0e6;
    // The scale applies to both axes, hence the square root. Level 3 at 1920 x 1080: sqrt(0.6 /
    // 2.07) is about 0.538, stepped down to 0.5. The tiny addition keeps an exact step from
    // falling to the one below through rounding error.
    const double fit = std::sqrt(static_cast<double>(pixelBudget(qualityLevel_)) / pixels);
    // Steps of 0.05, rounded down so the budget holds.
    const float stepped = static_cast<float>(std::floor(fit * 20.0 + 1e-6) / 20.0);
    return std::clamp(stepped, kMinRenderScale, kMaxRenderScale);
}

bool GraphicsSettings::hasChosenRenderScale() const {
    const KeyValueStore& store = engine_.store();
    // A value stored under another type does not count as a choice, and NaN fails the range check
    // below.
    if (store.typeOf(kRenderScaleKey) != KeyValueStore::Type::Float) return false;
    const float chosen = store.getFloat(kRenderScaleKey);
    return chosen >= kMinRenderScale && chosen <= kMaxRenderScale;
}

float GraphicsSettings::renderScale(glm::ivec2 windowPixels) const {
    if (hasChosenRenderScale()) return engine_.store().getFloat(kRenderScaleKey);
    if (engine_.store().hasKey(kRenderScaleKey) && !warned_) {
        // Limits the warning to one until the setting is changed or reset.
        warned_ = true;
        engine_.log().write(
            LogLevel::Warning,
            fmt::format("the saved \"{}\" is not a number from {} to {}: the default is used",
                        kRenderScaleKey, kMinRenderScale, kMaxRenderScale));
    }
    return defaultRenderScale(windowPixels);
}

void GraphicsSettings::setRenderScale(float scale) {
    // Clamping would let NaN through, so it is replaced first; infinities of either sign also
    // become the maximum.
    if (!std::isfinite(scale)) scale = kMaxRenderScale;
    engine_.store().setFloat(kRenderScaleKey, std::clamp(scale, kMinRenderScale, kMaxRenderScale));
    warned_ = false;
}

void GraphicsSettings::useDefaultRenderScale() {
    engine_.store().deleteKey(kRenderScaleKey);
    warned_ = false;
}

float GraphicsSettings::sceneryDensity() const {
    static constexpr float kDensity[] = {0.25f, 0.35f, 0.5f, 0.7f, 0.85f, 1.0f};
    return kDensity[std::clamp(qualityLevel_, 0, 5)];
}

bool GraphicsSettings::showFps() const {
    return showFpsForRun_ || engine_.store().getInt(kShowFpsKey, 0) != 0;
}

void GraphicsSettings::setShowFps(bool shown) {
    engine_.store().setInt(kShowFpsKey, shown ? 1 : 0);
}

}  // namespace engine
