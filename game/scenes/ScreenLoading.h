#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// A progress screen that loads a scene by its build position: it shows `LoadingP` and keeps the
// slider at the load's progress until the scene is switched in.
class ScreenLoading : public engine::Script<ScreenLoading> {
  public:
    static constexpr std::string_view typeName = "ScreenLoading";
    static void inspect(engine::Inspector<ScreenLoading>& t);

    engine::Handle<engine::GameObject> LoadingP;   // (scene)
    engine::Handle<engine::Slider> Loadingslider;  // (scene)
    engine::Handle<engine::Text> loadingtext;      // (scene) not used

    // Shows `LoadingP`; whatever it carries starts with it.
    void enableLoading();
    // Despite its name, `levelName` is a build position.
    engine::Routine LoadLevel(int levelName);
};

}  // namespace game
