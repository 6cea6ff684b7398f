#include "game/scenes/Loader.h"

#include "engine/scene/SceneManager.h"

namespace game {

void Loader::inspect(engine::Inspector<Loader>& t) {
    t.field("sl", &Loader::sl).field("scenenumber", &Loader::scenenumber);
}

void Loader::fixedUpdate() {
    engine::Slider* slider = sl.get();
    if (!slider || loading_) return;
    // A hundredth added a hundred times in single precision comes to 0.99999934, short of 1:
    // within half a step of full counts as full, so the hundredth step fills the bar exactly.
    const float next = slider->value() + kStep;
    slider->setValue(next > 1.0f - kStep / 2.0f ? 1.0f : next);
    if (slider->value() < 1.0f) return;
    loading_ = true;
    engine::SceneManager::loadScene(scenenumber);
}

}  // namespace game
