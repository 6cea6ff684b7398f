#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Picks the lesson objects of the first two levels of mode 1 on its first frame: `tutorial1`
// and `slider` on the first level, `tutorial2` and `slider` on the second. It reads no marker:
// what it shows is shown on every play of those levels.
class TutorialLevels : public engine::Script<TutorialLevels> {
  public:
    static constexpr std::string_view typeName = "TutorialLevels";
    static void inspect(engine::Inspector<TutorialLevels>& t);

    engine::Handle<engine::GameObject> tutorial1;  // (scene)
    engine::Handle<engine::GameObject> tutorial2;  // (scene)
    engine::Handle<engine::GameObject> slider;     // (scene)

    void start() override;
};

}  // namespace game
