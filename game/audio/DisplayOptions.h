#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The settings panel's display rows: fullscreen or a window, the window's size, the render
// scale of the 3D scene and the frame counter. Each change is applied at once (the window
// through the engine's window request, which the desktop app carries out) and kept in the
// save: "windowFullscreen" (int 1 or 0), "windowWidth" and "windowHeight" (ints), the engine's
// "renderScale" and "showFps". The texts follow the window also when it changes by other
// means (F11, dragging its edge).
class DisplayOptions : public engine::Script<DisplayOptions> {
  public:
    static constexpr std::string_view typeName = "DisplayOptions";
    static void inspect(engine::Inspector<DisplayOptions>& t);

    static constexpr std::string_view kFullscreenKey = "windowFullscreen";
    static constexpr std::string_view kWidthKey = "windowWidth";
    static constexpr std::string_view kHeightKey = "windowHeight";

    // (scene)
    engine::Handle<engine::Text> screenText;        // "FULLSCREEN" or "WINDOW"
    engine::Handle<engine::Text> windowSizeText;    // "1600 x 900"
    engine::Handle<engine::Text> renderScaleText;   // "85%"
    engine::Handle<engine::Text> autoScaleText;     // "ON" (the device's default) or "OFF"
    engine::Handle<engine::Text> frameCounterText;  // "ON" or "OFF"

    void onEnable() override;
    void update() override;

    void toggleFullscreen();
    void largerWindow();
    void smallerWindow();
    void sharperScene();    // render scale up a step
    void fasterScene();     // render scale down a step
    void automaticScene();  // the device's default render scale
    // The device's default, or the scale shown kept as the player's choice.
    void toggleAutomaticScale();
    void toggleFrameCounter();

    // The window sizes offered, smallest first.
    static const std::vector<glm::ivec2>& windowSizes();

  private:
    void refresh();
    void applyWindow(bool fullscreen, glm::ivec2 size);
    void stepScale(float by);
};

}  // namespace game
