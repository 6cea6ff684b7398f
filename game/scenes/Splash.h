#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The first scene's privacy notice: shown until it is accepted once (the stored
// "PrivacyChecked" is then present), after which the splash goes straight to its loading
// screen.
class Splash : public engine::Script<Splash> {
  public:
    static constexpr std::string_view typeName = "Splash";
    static void inspect(engine::Inspector<Splash>& t);

    engine::Handle<engine::GameObject> PrivacypolicyPanel;  // (scene) the notice
    engine::Handle<engine::GameObject> LoadingScreen;       // (scene)

    void start() override;
    // The notice's accept button.
    void OK();
};

}  // namespace game
