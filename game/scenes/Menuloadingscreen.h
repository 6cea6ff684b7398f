#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A loading screen's pause: one second of game time after it starts, and nothing further.
class Menuloadingscreen : public engine::Script<Menuloadingscreen> {
  public:
    static constexpr std::string_view typeName = "Menuloadingscreen";
    static void inspect(engine::Inspector<Menuloadingscreen>& t) {
        t.property("waited", &Menuloadingscreen::waited);
    }

    void start() override;
    // Whether the second is over (for the driver and tests).
    bool waited() const { return waited_; }

  private:
    engine::Routine Wait();
    bool waited_ = false;
};

}  // namespace game
