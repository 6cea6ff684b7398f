#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Marks a loading screen's slider; it has no behaviour of its own.
class Loadingsceneslider : public engine::Script<Loadingsceneslider> {
  public:
    static constexpr std::string_view typeName = "Loadingsceneslider";
    static void inspect(engine::Inspector<Loadingsceneslider>&) {}
};

}  // namespace game
