#pragma once

#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct SafeArea {
    float x = 0, y = 0, width = 1920, height = 1080;
};

// Facts about the device the game runs on. The desktop app fills them from the machine;
// tests set them directly.
struct DeviceInfo {
    int systemMemoryMB = 8192;
    int graphicsMemoryMB = 2048;
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 96.0f;
    SafeArea safeArea{};
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    std::string locale = "en-US";
    std::string model = "Desktop";
};

// Static access to the running engine's device facts.
struct Device {
    static DeviceInfo& info();
};

}  // namespace engine
