#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Sits on the root of the heads-up display and hides it by scaling it to nothing: in the
// gameplay scene (build position 4) while a closing cut-scene is shown, and in every other
// scene always. It stays active throughout. Published in `instance` when created.
class manageHud : public engine::Script<manageHud> {
  public:
    static constexpr std::string_view typeName = "manageHud";
    static void inspect(engine::Inspector<manageHud>& t);

    static inline engine::Handle<manageHud> instance;

    void awake() override;
    void update() override;
};

}  // namespace game
