#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The start-up log switch: when `disable` is set, the engine log is off for the rest of the
// run. It survives scene changes.
class DisableLogs : public engine::Script<DisableLogs> {
  public:
    static constexpr std::string_view typeName = "DisableLogs";
    static void inspect(engine::Inspector<DisableLogs>& t);

    static inline engine::Handle<DisableLogs> Instance;

    bool disable = false;  // set in the scene

    void awake() override;
};

}  // namespace game
