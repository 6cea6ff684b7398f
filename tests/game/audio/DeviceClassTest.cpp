/*
 * Checks how a device's memory and screen turn into a quality level under two separate sets of
 * rules. The table tests call the static detection functions directly, with a made-up device for
 * each row. The component tests then put a device into an engine, let the component read it, swap
 * the device and trigger detection again by enabling or by a call. Besides the level they check
 * what follows from it: the particles, the level in the graphics settings, the high-device flag
 * and the log line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/render/GraphicsSettings.h"
#include "game/audio/GraphicQuality.h"
#include "game/audio/GraphicsQualityManager.h"

using namespace engine;
using game::GraphicQuality;
using game::GraphicsQualityManager;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Memory is in megabytes and the screen in pixels, in the order of the table columns. The
// remaining fields keep the defaults of DeviceInfo.
DeviceInfo device(int memoryMB, int graphicsMB, int width, int height) {
    DeviceInfo d;
    d.systemMemoryMB = memoryMB;
    d.graphicsMemoryMB = graphicsMB;
    d.screenWidth = width;
    d.screenHeight = height;
    return d;
}

struct QualityCase {
    int memory, graphics, width, height;
    int level;
};

// The lowest level whose rule matches wins, however good the other values are: 8192 MB of memory
// with 511 MB of graphics memory still gives level 2. Limits are exclusive, so 2047 MB of graphics
// memory gives 4 and 2048 gives 5.
TEST(GraphicsQualityManagerLevels, FirstMatchingRuleWinsAtEveryBoundary) {
    const std::vector<QualityCase> table = {
        {1023, 4096, 2560, 1440, 0},
        {1024, 4096, 2560, 1440, 1},  // under 2 GB
        {2048, 255, 2560, 1440, 1},   // too little graphics memory
        {2048, 256, 2560, 1440, 2},   // under 3 GB
        {8192, 4096, 1279, 1440, 2},  // screen narrower than 1280
        {8192, 4096, 2560, 719, 2},   // screen lower than 720
        {8192, 511, 2560, 1440, 2},
        {3000, 600, 1920, 1080, 2},  // the documented example
        {3072, 512, 2560, 1440, 3},  // under 4 GB
        {8192, 1023, 2560, 1440, 3},
        {8192, 4096, 1919, 1440, 3},
        {8192, 4096, 2560, 1079, 3},
        {4096, 1024, 1920, 1080, 4},  // the documented example: a screen under 2560 x 1440
        {8192, 4096, 2559, 1440, 4},
        {8192, 4096, 2560, 1439, 4},
        {8191, 4096, 2560, 1440, 4},  // under 8 GB
        {8192, 2047, 2560, 1440, 4},  // large, but without 2 GB of graphics memory
        {8192, 2048, 2560, 1440, 5},
    };
    for (const QualityCase& c : table)
        EXPECT_EQ(
            GraphicsQualityManager::detectLevel(device(c.memory, c.graphics, c.width, c.height)),
            c.level)
            << c.memory << " MB, " << c.graphics << " MB, " << c.width << " x " << c.height;
}

struct MemoryCase {
    int memory;
    int level;
    bool highdevice;
};

// Limits are inclusive here, unlike in the table above: 1024 MB is still level 0 and 1025 MB is
// level 1. The flag turns true together with level 3, at 3073 MB.
TEST(GraphicQualityLevels, SystemMemoryAloneDecidesAtEveryBoundary) {
    const std::vector<MemoryCase> table = {
        {512, 0, false},  {1024, 0, false}, {1025, 1, false}, {2048, 1, false}, {2049, 2, false},
        {3000, 2, false}, {3072, 2, false}, {3073, 3, true},  {4096, 3, true},  {4097, 4, true},
        {6144, 4, true},  {6145, 5, true},  {8192, 5, true},  {8193, 6, true},  {16384, 6, true},
    };
    for (const MemoryCase& c : table) {
        // Graphics memory and screen size play no part.
        const GraphicQuality::Detected d = GraphicQuality::detect(device(c.memory, 64, 640, 480));
        EXPECT_EQ(d.level, c.level) << c.memory << " MB";
        EXPECT_EQ(d.highdevice, c.highdevice) << c.memory << " MB";
    }
}

TEST(GraphicsQualityManagerComponent, SwitchesTheParticlesEachTimeItIsEnabled) {
    Engine engine;
    engine.device() = device(3000, 600, 1920, 1080);
    GameObject& particles = engine.createObject("Particles");
    GameObject& holder = engine.createObject("Quality");
    GraphicsQualityManager* manager = nullptr;
    {
        Engine::Batch batch(engine);
        manager = &holder.addComponent<GraphicsQualityManager>();
        // Particles has to be set before the batch closes, because the checks right after it
        // expect the object to be switched off already, without a frame having run.
        manager->Particles = particles;
    }
    EXPECT_EQ(manager->detectedQualityLevel, 2);
    EXPECT_FALSE(particles.activeSelf());
    // The drawing follows the same class (render scale, scenery).
    EXPECT_EQ(engine::GraphicsSettings::of(engine).qualityLevel(), 2);

    engine.device() = device(4096, 1024, 1920, 1080);
    // Going off and on again makes the component read the new device; the level rises from 2 to 4
    // and the particles come back.
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_EQ(manager->detectedQualityLevel, 4);
    EXPECT_TRUE(particles.activeSelf());
    EXPECT_EQ(engine::GraphicsSettings::of(engine).qualityLevel(), 4);

    engine.device() = device(1500, 2048, 1920, 1080);
    // The method is looked up by its name, so this string has to change with it. 1500 MB is under
    // 2 GB and gives level 1 despite the ample graphics memory.
    manager->type().call(*manager, "CheckAND_ApplyQualitySettings", {});
    EXPECT_EQ(manager->detectedQualityLevel, 1);
    EXPECT_FALSE(particles.activeSelf());
}

TEST(GraphicQualityComponent, DetectsWhenCreatedLogsWhenItStartsAndSurvives) {
    Engine engine;
    engine.device() = device(4096, 1024, 1920, 1080);
    auto& quality = engine.createObject("GraphicQuality").addComponent<GraphicQuality>();
    EXPECT_EQ(GraphicQuality::Instance.get(), &quality);
    // The same device is level 4 for GraphicsQualityManager; here 4096 MB is the last value of
    // level 3.
    EXPECT_EQ(quality.detectedQualityLevel, 3);
    EXPECT_TRUE(quality.highdevice);
    EXPECT_TRUE(quality.gameObject().isPersistent());
    EXPECT_FALSE(engine.log().contains("vale="));
    engine.frame(kFrame);
    EXPECT_EQ(engine.log().lines().back().text, "vale=3");

    // Detecting again must also clear the flag, not just lower the level.
    engine.device() = device(3000, 600, 1920, 1080);
    quality.CheckAND_ApplyQualitySettings();
    EXPECT_EQ(quality.detectedQualityLevel, 2);
    EXPECT_FALSE(quality.highdevice);
}

}  // namespace
