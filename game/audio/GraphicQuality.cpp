/*
 * Sorts the device by system memory in `awake`, so that the level is already known when `start`
 * logs it. The result stays in the fields until `CheckAND_ApplyQualitySettings` runs again.
 */
#include "game/audio/GraphicQuality.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace game {

void GraphicQuality::inspect(engine::Inspector<GraphicQuality>& t) {
    t.field("detectedQualityLevel", &GraphicQuality::detectedQualityLevel)
        .field("highdevice", &GraphicQuality::highdevice)
        .op("CheckAND_ApplyQualitySettings", &GraphicQuality::CheckAND_ApplyQualitySettings);
}

// Each limit belongs to the lower level, and `highdevice` begins at level 3: 3072 MB gives level 2
// and false, 3073 MB gives level 3 and true. 4096 MB is still level 3, and 4097 MB is level 4.
GraphicQuality::Detected GraphicQuality::detect(const engine::DeviceInfo& device) {
    const int s = device.systemMemoryMB;
    if (s <= 1024) return {0, false};
    if (s <= 2048) return {1, false};
    if (s <= 3072) return {2, false};
    if (s < 4097) return {3, true};
    if (s < 6145) return {4, true};
    if (s < 8193) return {5, true};
    return {6, true};
}

void GraphicQuality::awake() {
    Instance = this;
    engine().dontDestroyOnLoad(gameObject());
    CheckAND_ApplyQualitySettings();
}

void GraphicQuality::start() {
    engine::Log::info("vale=" + std::to_string(detectedQualityLevel));
}

void GraphicQuality::CheckAND_ApplyQualitySettings() {
    const Detected d = detect(engine::Device::info());
    detectedQualityLevel = d.level;
    highdevice = d.highdevice;
}

}  // namespace game
