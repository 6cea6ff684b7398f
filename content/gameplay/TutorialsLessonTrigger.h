#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace content {

// A lesson volume's trigger: the first time the plane (the body tagged "Player") enters it,
// it calls an operation of the level controller ("gameManager") or of the tutorial overlay
// ("UITutorial") by name: a hint chain, or the fuel guide. Absent partners are skipped.
class LessonTrigger : public engine::Script<LessonTrigger> {
  public:
    static constexpr std::string_view typeName = "LessonTrigger";
    static void inspect(engine::Inspector<LessonTrigger>& t);

    std::string target;     // "gameManager" or "UITutorial"
    std::string operation;  // an operation of the target that takes no arguments
    bool fired = false;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace content
