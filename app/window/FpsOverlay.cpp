/*
 * Builds the frame-rate read-out as a canvas holding a panel holding a label, and ties the counter
 * component to the label.
 */
#include "app/window/FpsOverlay.h"

#include "content/Wiring.h"
#include "game/audio/GameFPSCounter.h"

namespace app::window {

engine::GameObject& buildFpsOverlay(engine::Engine& e) {
    engine::Engine::Batch batch(e);
    engine::GameObject& canvas = content::makeCanvas(e, "FPSCounter", 1000);
    engine::GameObject& panel = content::makePanel(e, canvas, "Panel", {0.5f, 0.0f}, {0, 16},
                                                   {220, 56}, {0.05f, 0.07f, 0.1f, 0.6f});
    engine::Text& text =
        content::makeText(e, panel, "Text", {0.5f, 0.5f}, {0, 0}, {200, 48}, "", 32);
    text.bold = true;
    // The label starts empty; the counter reaches it through this handle.
    canvas.addComponent<game::GameFPSCounter>().fpsText = engine::Handle<engine::Text>(text);
    // Marking the canvas keeps its panel and label too.
    e.dontDestroyOnLoad(canvas);
    return canvas;
}

}  // namespace app::window
