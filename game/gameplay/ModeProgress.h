#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The level-selection screen's progress read-out of the current mode: the share of its levels
// opened ("Level" in mode 1, "Mode2Level" in mode 2, sixteenths) as a percentage and a bar that
// eases toward it. A mode with only its first level open shows 0%; all sixteen show 100% with
// the completion mark.
class ModeProgress : public engine::Script<ModeProgress> {
  public:
    static constexpr std::string_view typeName = "ModeProgress";
    static void inspect(engine::Inspector<ModeProgress>& t);

    // (scene)
    engine::Handle<engine::Image> modeProgress;
    engine::Handle<engine::GameObject> completeText;
    engine::Handle<engine::GameObject> completedMark;
    engine::Handle<engine::Text> ModeProgressText;
    int totalplayed = 0;  // the shown percentage

    void onEnable() override;
    void update() override;
    void CheckAllProgress();
};

}  // namespace game
