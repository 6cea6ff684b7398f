#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Components.h"

namespace content {

// Folds a plane's retractable gear into its belly and back out: it follows the integer
// "GearState" of the animator on the plane (-1 raised, 1 lowered) that the landing gear sets,
// squashing its object towards the underside (its origin) over `foldSeconds` of game time, and
// hides the legs once they are in.
class GearPose : public engine::Script<GearPose> {
  public:
    static constexpr std::string_view typeName = "GearPose";
    static void inspect(engine::Inspector<GearPose>& t);

    float foldSeconds = 1.2f;
    float extended = 1.0f;  // 1 down and locked, 0 tucked away

    void lateUpdate() override;

  private:
    const engine::Animator* animator();
    engine::Handle<engine::Animator> animator_;
};

}  // namespace content
