#pragma once

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Components.h"

namespace content {

// Draws a material that another renderer holds in a later slot. The drawing draws a renderer's
// first material only, so a model whose paint lives in slot `slot` of `source` (the skins
// screen's seventh model) shows it through a renderer of its own carrying this component: after
// every frame's updates its first material is the source's material in that slot.
class MaterialSlotMirror : public engine::Script<MaterialSlotMirror> {
  public:
    static constexpr std::string_view typeName = "MaterialSlotMirror";
    static void inspect(engine::Inspector<MaterialSlotMirror>& t);

    engine::Handle<engine::MeshRenderer> source;
    int slot = 0;

    void lateUpdate() override;
};

}  // namespace content
