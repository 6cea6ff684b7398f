#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/Collider.h"

namespace game {

// A collecting area for boxes: an object tagged "Box" that leaves its trigger volume is hidden.
class Boxcollect : public engine::Script<Boxcollect> {
  public:
    static constexpr std::string_view typeName = "Boxcollect";
    static void inspect(engine::Inspector<Boxcollect>& t);

    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
