/*
 * Rates the device on each enable and passes the level on, first to the engine's graphics settings
 * and then to the particle object.
 */
#include "game/audio/GraphicsQualityManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/GraphicsSettings.h"

namespace game {

void GraphicsQualityManager::inspect(engine::Inspector<GraphicsQualityManager>& t) {
    t.field("detectedQualityLevel", &GraphicsQualityManager::detectedQualityLevel)
        .field("Particles", &GraphicsQualityManager::Particles)
        .op("CheckAND_ApplyQualitySettings",
            &GraphicsQualityManager::CheckAND_ApplyQualitySettings);
}

// The weakest figure caps the level, since one failed condition is enough to stop at a rule. With
// 8192 MB, 2048 MB of graphics memory and a 1920 x 1080 screen, the width below 2560 gives 4; at
// 2560 x 1440 the same memory gives 5.
std::int32_t GraphicsQualityManager::detectLevel(const engine::DeviceInfo& device) {
    const int s = device.systemMemoryMB;
    const int g = device.graphicsMemoryMB;
    const int w = device.screenWidth;
    const int h = device.screenHeight;
    if (s < 1024) return 0;
    if (s < 2048 || g < 256) return 1;
    if (w < 1280 || h < 720 || s < 3072 || g < 512) return 2;
    if (w < 1920 || h < 1080 || s < 4096 || g < 1024) return 3;
    if (w < 2560 || h < 1440 || s < 8192) return 4;
    return g >= 2048 ? 5 : 4;
}

void GraphicsQualityManager::onEnable() {
    CheckAND_ApplyQualitySettings();
}

void GraphicsQualityManager::CheckAND_ApplyQualitySettings() {
    detectedQualityLevel = detectLevel(engine::Device::info());
    apply(detectedQualityLevel);
}

void GraphicsQualityManager::apply(std::int32_t level) {
    // The drawing follows the device class too: the scene's render scale and how much
    // scenery the world carries.
    engine::GraphicsSettings::of(engine()).setQualityLevel(level);
    engine::GameObject* particles = Particles.get();
    // The graphics settings have the level by now, so a scene without a particle object still gets
    // its scale. A level outside 0 to 5 would leave the particles as they are.
    if (!particles) return;
    if (level >= 0 && level <= 2)
        particles->setActive(false);
    else if (level >= 3 && level <= 5)
        particles->setActive(true);
}

}  // namespace game
