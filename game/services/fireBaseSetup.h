#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/services/ServicesApp.h"

namespace game {

// When it starts it checks the services' dependencies (an error naming the status when they
// are not available; otherwise it keeps the default application in `app`) and, three seconds
// of game time later whatever the check found, switches on the crash-reporting component of
// its object.
class fireBaseSetup : public engine::Script<fireBaseSetup> {
  public:
    static constexpr std::string_view typeName = "fireBaseSetup";
    static void inspect(engine::Inspector<fireBaseSetup>& t);

    engine::ServicesApp* app = nullptr;  // nothing reads it

    void start() override;
    bool hasApp() const { return app != nullptr; }

  private:
    engine::Routine EnableCrashReporting();
};

}  // namespace game
