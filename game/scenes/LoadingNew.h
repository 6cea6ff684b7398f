#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The timed loading screen. Its bar fills on its own in 10 seconds of game time from the
// moment the component is enabled, whatever a load does; `LoadLevel` shows the panel, waits
// 7 seconds of real time and then loads a scene in the background, the bar and the text
// following the load's progress. It publishes itself in `Instance` when it is created, where
// the level selection reaches it.
class LoadingNew : public engine::Script<LoadingNew> {
  public:
    static constexpr std::string_view typeName = "LoadingNew";
    static void inspect(engine::Inspector<LoadingNew>& t);

    static inline engine::Handle<LoadingNew> Instance;

    engine::Handle<engine::GameObject> loadingPanel;  // (scene)
    engine::Handle<engine::Slider> loadingBar;        // (scene) 0 to 1
    engine::Handle<engine::Text> loadingText;         // (scene)
    float targetPercentage = 0.0f;                    // 0 to 100
    float currentPercentage = 0.0f;                   // 0 to 100

    void awake() override;
    void onEnable() override;
    void update() override;

    // Time scale 1, then the load routine: the panel, 7 s of real time, the background load.
    void LoadLevel(const std::string& levelName);
    // Shows the panel for 5 s of real time, sets the time scale to 1 and hides it again.
    engine::Routine ShowLoadingScreen();
    // The bar shows `percentage` (clamped to 0..100) as a fraction.
    void UpdateFill(float percentage);

  private:
    engine::Routine LoadAsynchronously(std::string levelName);
};

}  // namespace game
