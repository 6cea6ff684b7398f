#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Assets.h"

namespace game {

// On a gameplay plane: wears the paint scheme picked in the hangar. Every frame it puts entry
// "TextureGameplay" of `planeDetailMap1` (one texture per scheme) on the detail and emission
// maps of the plane's first gameplay material, the paint. A stored scheme outside the list (a
// damaged save) is reported once and leaves the paint as it is.
class ChangeMaterialProp : public engine::Script<ChangeMaterialProp> {
  public:
    static constexpr std::string_view typeName = "ChangeMaterialProp";
    static void inspect(engine::Inspector<ChangeMaterialProp>& t);

    // (scene)
    std::vector<engine::MaterialRef> planeGameplayMaterial;
    std::vector<engine::TextureRef> planeDetailMap1;

    void update() override;

    // The scheme the paint wears now: the index of its detail map in planeDetailMap1, -1 for
    // none of them.
    int wornScheme() const;

  private:
    int reportedScheme_ = -1;
};

}  // namespace game
