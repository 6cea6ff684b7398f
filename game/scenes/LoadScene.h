#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// A loading screen with held activation: when it starts it loads the scene named `SceneName`
// in the background, holding the switch back until the load has come to 0.8, then lets it
// through. `SceneName` is a static setting: the builder of the scene that carries a LoadScene
// sets it as that scene's data, before anything starts.
class LoadScene : public engine::Script<LoadScene> {
  public:
    static constexpr std::string_view typeName = "LoadScene";
    static void inspect(engine::Inspector<LoadScene>& t);

    static inline std::string SceneName;

    engine::Handle<engine::Slider> loadingslider;       // (scene)
    engine::Handle<engine::GameObject> Loadingtext;     // (scene)
    std::shared_ptr<engine::AsyncOperation> asyncLoad;  // the running load

    // The static setting, for the inspection table.
    std::string sceneName() const { return SceneName; }

    void start() override;
    // Lets the held load switch the scene in.
    void ContinueLoadScene();

  private:
    engine::Routine Follow();
};

}  // namespace game
