/*
 * After the frame's updates the component copies a material reference, not the material, so
 * changes made to the source's material show here too.
 */
#include "content/looks/MaterialSlotMirror.h"

namespace content {

void MaterialSlotMirror::inspect(engine::Inspector<MaterialSlotMirror>& t) {
    t.field("source", &MaterialSlotMirror::source).field("slot", &MaterialSlotMirror::slot);
}

void MaterialSlotMirror::lateUpdate() {
    const engine::MeshRenderer* from = source.get();
    auto* own = gameObject().getComponent<engine::MeshRenderer>();
    // With a renderer missing or the slot out of range, the last material stays.
    if (!from || !own || slot < 0 || static_cast<std::size_t>(slot) >= from->materials.size())
        return;
    const engine::MaterialRef& look = from->materials[static_cast<std::size_t>(slot)];
    if (own->materials.empty())
        own->materials.push_back(look);
    else
        own->materials[0] = look;
}

}  // namespace content
