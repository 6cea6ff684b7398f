#include "content/gameplay/RouteMarkerHud.h"

#include "content/gameplay/HudStyle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/HudUnderCutScene.h"
#include "game/gameplay/NextMarkerPointer.h"

namespace content {

using engine::GameObject;

namespace {
// Under the heads-up display (10), so that its panels cover the pointer.
constexpr int kPointerCanvasOrder = 6;
}  // namespace

void buildRouteMarkerHud(engine::Engine& e) {
    GameObject& root = e.createObject("RouteMarker");
    root.addComponent<engine::Canvas>().sortingOrder = kPointerCanvasOrder;
    root.addComponent<engine::RectTransform>().stretch();
    root.addComponent<game::HudUnderCutScene>();

    // Under the level clock at the top of the screen, where the eye goes between the rings.
    GameObject& pointer = hud::panel(e, root, "Pointer", {0.5f, 1.0f}, {0, -196}, {300, 64});
    for (auto* image : pointer.getComponentsInChildren<engine::Image>(true))
        image->raycastTarget = false;
    engine::Text& arrow = hud::label(e, pointer, "Arrow", {0.0f, 0.5f}, {48, 0}, {70, 60}, "", 46,
                                     true, hud::colors::kAmber);
    engine::Text& distance = hud::label(e, pointer, "Distance", {0.5f, 0.5f}, {34, 0}, {200, 56},
                                        "", 34, true, hud::colors::kText);

    auto& next = root.addComponent<game::NextMarkerPointer>();
    next.pointer = pointer;
    next.arrowText = arrow;
    next.distanceText = distance;
    pointer.setActive(false);
}

}  // namespace content
