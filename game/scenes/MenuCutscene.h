#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Assets.h"

namespace game {

// The menu's backdrop: four shots in a loop, each shown for its duration of game time (one
// frame at least). The first shows the city and gives the airport its green textures; the
// fourth shows the snow and gives it its snowy ones; then the loop starts afresh, for as long as
// the menu scene lives.
class MenuCutscene : public engine::Script<MenuCutscene> {
  public:
    static constexpr std::string_view typeName = "MenuCutscene";
    static void inspect(engine::Inspector<MenuCutscene>& t);

    float cutsceneDur1 = 0.0f;  // (scene) seconds
    float cutsceneDur2 = 0.0f;
    float cutsceneDur3 = 0.0f;
    float cutsceneDur4 = 0.0f;
    engine::Handle<engine::GameObject> cutscene1;  // (scene) the shots
    engine::Handle<engine::GameObject> cutscene2;
    engine::Handle<engine::GameObject> cutscene3;
    engine::Handle<engine::GameObject> cutscene4;
    std::vector<engine::MaterialRef> airportMaterial;  // (scene)
    std::vector<engine::TextureRef> snowAirportTex;    // (scene) one per material
    std::vector<engine::TextureRef> greenAirportTex;   // (scene) one per material
    engine::Handle<engine::GameObject> snowEnv;        // (scene)
    engine::Handle<engine::GameObject> cityEnv;        // (scene)

    void start() override;
    engine::Routine Cutscene();
    // The shot on screen: 1 to 4 (0 before the first).
    int shot() const { return shot_; }

  private:
    void paint(const std::vector<engine::TextureRef>& textures);
    int shot_ = 0;
};

}  // namespace game
