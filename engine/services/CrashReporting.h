#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace engine {

// The crash-reporting component of an object: collection is on while it is enabled.
class CrashReporting : public Script<CrashReporting> {
  public:
    static constexpr std::string_view typeName = "CrashReporting";
    static void inspect(Inspector<CrashReporting>& t);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
