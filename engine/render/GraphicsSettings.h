#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

// How much drawing the machine is given to do (engine module): the device class, the render
// scale of the 3D scene, how much scenery the world carries and whether the frame counter shows.
//
// The device class is the graphics-quality level (0 to 5, higher for stronger devices) that
// the game's device-class detector finds; until it reports one, level 3 is assumed.
//
// Render scale: the 3D scene is drawn at this fraction of the window's pixels on each axis and
// stretched, filtered, to the window; the interface is always drawn at full resolution. The
// player's choice is stored in the save as the float "renderScale" (0.25 to 1); without one
// (or after `useDefaultRenderScale`), the scale is the default for the device class and the
// window: each class has a budget of 3D pixels (see `pixelBudget`), and windows larger than it
// draw their scene smaller, in steps of 0.05. A stored value out of range is logged once and
// not used.
//
// Scenery density (0 to 1): the share of the world's decoration (forests, fields, rocks, city
// blocks) that is built, from the device class.
//
// The frame counter: the int "showFps" in the save (1 shown, 0 hidden; absent: hidden), or
// shown for one run whatever the save says (`--show-fps`).
class GraphicsSettings : public EngineModule {
  public:
    static GraphicsSettings& of(Engine& engine);

    static constexpr std::string_view kRenderScaleKey = "renderScale";
    static constexpr std::string_view kShowFpsKey = "showFps";
    static constexpr float kMinRenderScale = 0.25f;
    static constexpr float kMaxRenderScale = 1.0f;
    static constexpr int kDefaultQualityLevel = 3;

    explicit GraphicsSettings(Engine& engine) : engine_(engine) {}

    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level) { qualityLevel_ = level; }

    // The scale the scene is drawn at in a window of `windowPixels`.
    float renderScale(glm::ivec2 windowPixels) const;
    // The default alone, whatever the save holds.
    float defaultRenderScale(glm::ivec2 windowPixels) const;
    // The player's choice, clamped to 0.25..1 and stored.
    void setRenderScale(float scale);
    // Forgets the player's choice: the default applies again.
    void useDefaultRenderScale();
    // Whether the save holds a usable choice.
    bool hasChosenRenderScale() const;
    // The 3D pixels a device class draws at most by default (millions).
    static float pixelBudget(int qualityLevel);

    float sceneryDensity() const;

    bool showFps() const;
    void setShowFps(bool shown);  // stored
    void showFpsForThisRun() { showFpsForRun_ = true; }

  private:
    Engine& engine_;
    int qualityLevel_ = kDefaultQualityLevel;
    bool showFpsForRun_ = false;
    mutable bool warned_ = false;
};

}  // namespace engine
