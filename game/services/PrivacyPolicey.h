#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The privacy screen on the loading screen into the menu. On the first run it shows the game's
// privacy notice and waits; accepting it ("privacyPanel" = 1) grants a welcome spin and
// lottery ticket. Then, or at once on later runs, the loading bar fills by a hundredth a frame
// over 100 frames (after 1 second of game time) and, 0.3 seconds after it is full, the menu
// loads. Either way it starts the remote-values fetch and, one second in, the ad service's
// start-up advertisement. It publishes itself in `instance` when it is created.
class PrivacyPolicey : public engine::Script<PrivacyPolicey> {
  public:
    static constexpr std::string_view typeName = "PrivacyPolicey";
    static void inspect(engine::Inspector<PrivacyPolicey>& t);

    static inline engine::Handle<PrivacyPolicey> instance;
    static constexpr int kSteps = 100;

    engine::Handle<engine::Slider> imgLoading;        // (scene) the loading bar
    float fillMount = 0.0f;                           // the bar's value
    engine::Handle<engine::Text> txtLoading;          // (scene)
    engine::Handle<engine::GameObject> privacyPanel;  // (scene) the notice
    engine::Handle<engine::GameObject> loadinggs;     // (scene) the loading indicator

    void awake() override;
    void start() override;
    // The notice's accept button.
    void privacyOk();
    // The ad service's start-up advertisement, when the service exists.
    void LoadAppopenShow();
    // Restarts the loading bar.
    void myCo();
    engine::Routine coDelay();
    engine::Routine delayFillMount();
};

}  // namespace game
