#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// What a cut-scene shot sets going when it is shown, as a scene editor's timeline would: in the
// first frame update after each activation it shows the objects of `show`, hides those of `hide`
// and runs the level controller's operations named in `calls`, in order (an operation that is a
// routine is started on the controller). It waits for that update, rather than acting when
// enabled, so that the level's first-frame start has run: the controller is there and the levels
// that are not flown are on their way out. A cue whose object is on its way out does nothing.
class CutSceneCue : public engine::Script<CutSceneCue> {
  public:
    static constexpr std::string_view typeName = "CutSceneCue";
    static void inspect(engine::Inspector<CutSceneCue>& t);

    std::vector<engine::Handle<engine::GameObject>> show;  // (scene)
    std::vector<engine::Handle<engine::GameObject>> hide;  // (scene)
    std::vector<std::string> calls;                        // (scene) gameManager operations
    bool pending = false;                                  // shown, its cue not yet run

    void onEnable() override;
    void update() override;
};

}  // namespace game
