#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// Ends the arrow lessons of the first two levels: once the second level of mode 1 is completed
// (its level-complete banner is up), it stores "Level2Tutorial" = 1, so later plays of both
// levels skip their race and arrow lessons. A level left or failed before its end shows them
// again next time.
class ArrowLessonsProgress : public engine::Script<ArrowLessonsProgress> {
  public:
    static constexpr std::string_view typeName = "ArrowLessonsProgress";
    static void inspect(engine::Inspector<ArrowLessonsProgress>& t);

    bool stored = false;  // stored in this scene already

    void update() override;
};

}  // namespace content
