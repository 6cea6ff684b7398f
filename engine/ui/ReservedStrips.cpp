/*
 * Keeps one reservation per owner and works out the widest strip at each edge whenever one
 * changes, so reading them costs nothing.
 */
#include "engine/ui/ReservedStrips.h"

#include <algorithm>
#include <memory>

namespace engine {

ReservedStrips& ReservedStrips::of(Engine& engine) {
    if (auto* strips = engine.module<ReservedStrips>()) return *strips;
    return static_cast<ReservedStrips&>(engine.addModule(std::make_unique<ReservedStrips>()));
}

const ReservedStrips* ReservedStrips::find(const Engine& engine) {
    return engine.module<ReservedStrips>();
}

void ReservedStrips::reserve(const std::string& owner, float topPixels, float bottomPixels) {
    if (topPixels <= 0.0f && bottomPixels <= 0.0f)
        owners_.erase(owner);
    else
        owners_[owner] = {std::max(0.0f, topPixels), std::max(0.0f, bottomPixels)};
    // Starting from zero lets a strip shrink: with 120 and 80 reserved, releasing the 120 leaves
    // 80.
    top_ = bottom_ = 0.0f;
    for (const auto& [name, strips] : owners_) {
        top_ = std::max(top_, strips.top);
        bottom_ = std::max(bottom_, strips.bottom);
    }
}

}  // namespace engine
