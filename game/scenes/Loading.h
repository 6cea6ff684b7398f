#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// A loading screen into the menu with a privacy notice: until the notice has been accepted once
// (the stored "privacyPanel" = 1) it shows the notice and waits for its button; then, or at
// once on later runs, it shows the loading indicator, waits 1 second and then 0.3 seconds of
// game time, and loads "menu". It publishes itself in `instance` when it is created.
class Loading : public engine::Script<Loading> {
  public:
    static constexpr std::string_view typeName = "Loading";
    static void inspect(engine::Inspector<Loading>& t);

    static inline engine::Handle<Loading> instance;

    engine::Handle<engine::GameObject> privacyPanel;  // (scene) the notice
    engine::Handle<engine::GameObject> loadinggs;     // (scene) the loading indicator
    engine::Handle<engine::Slider> imgLoading;        // (scene) not used
    float fillMount = 0.0f;                           // not used
    engine::Handle<engine::Text> txtLoading;          // (scene) not used

    void awake() override;
    void start() override;
    // The notice's accept button.
    void privacyOk();
    // The final wait alone: 0.3 seconds of game time, then "menu".
    engine::Routine myCo();

  private:
    engine::Routine Delay();
};

}  // namespace game
