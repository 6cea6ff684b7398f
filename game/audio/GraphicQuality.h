#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/device/Device.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Tells the level controller whether the device is a high-end one, judged by system memory
// alone. Created once, in the first scene that holds it; it survives scene changes.
class GraphicQuality : public engine::Script<GraphicQuality> {
  public:
    static constexpr std::string_view typeName = "GraphicQuality";
    static void inspect(engine::Inspector<GraphicQuality>& t);

    static inline engine::Handle<GraphicQuality> Instance;

    std::int32_t detectedQualityLevel = 0;
    bool highdevice = false;

    struct Detected {
        std::int32_t level;
        bool highdevice;
    };
    static Detected detect(const engine::DeviceInfo& device);

    void awake() override;
    // Writes "vale=" and the level to the log.
    void start() override;
    // Detects again.
    void CheckAND_ApplyQualitySettings();
};

}  // namespace game
