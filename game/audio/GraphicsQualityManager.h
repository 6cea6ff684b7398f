#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/device/Device.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Sorts the device into quality levels 0 to 5 by memory, graphics memory and screen size,
// each time its object is enabled, and switches the heavy particle effects by the level:
// off for 0 to 2, on for 3 to 5. The level also goes to the engine's graphics settings, which
// size the 3D scene and the scenery by it.
class GraphicsQualityManager : public engine::Script<GraphicsQualityManager> {
  public:
    static constexpr std::string_view typeName = "GraphicsQualityManager";
    static void inspect(engine::Inspector<GraphicsQualityManager>& t);

    std::int32_t detectedQualityLevel = 0;
    // Set in the scene: the object holding the heavy particle effects.
    engine::Handle<engine::GameObject> Particles;

    // The level for these device facts; the first rule that matches wins.
    static std::int32_t detectLevel(const engine::DeviceInfo& device);

    void onEnable() override;
    // Detects again and applies the level.
    void CheckAND_ApplyQualitySettings();

  private:
    void apply(std::int32_t level);
};

}  // namespace game
