#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// A blinking sign: from its first frame its image's colour goes round magenta, red, green and
// yellow, changing every 2 seconds of game time.
class colorChanger : public engine::Script<colorChanger> {
  public:
    static constexpr std::string_view typeName = "colorChanger";
    static void inspect(engine::Inspector<colorChanger>& t);

    static constexpr float kSeconds = 2.0f;

    void start() override;
    engine::Routine cycle();
};

}  // namespace game
