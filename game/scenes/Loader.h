#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// A bar that fills by a hundredth each physics step and, when it is full, loads the scene at
// build position `scenenumber`: two seconds of game time from an empty bar.
class Loader : public engine::Script<Loader> {
  public:
    static constexpr std::string_view typeName = "Loader";
    static void inspect(engine::Inspector<Loader>& t);

    static constexpr float kStep = 0.01f;

    engine::Handle<engine::Slider> sl;  // (scene)
    int scenenumber = 0;                // (scene) a build position

    void fixedUpdate() override;

  private:
    bool loading_ = false;
};

}  // namespace game
