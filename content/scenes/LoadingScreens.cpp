#include "content/scenes/LoadingScreens.h"

#include "content/Wiring.h"
#include "content/scenes/LoadingLook.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/Loadingsceneslider.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kBarWidth = 900.0f;
constexpr float kSpinnerSpeed = -240.0f;

GameObject& holder(engine::Engine& e, GameObject& parent, const std::string& name) {
    GameObject& go = e.createObject(name, &parent);
    go.addComponent<engine::RectTransform>().stretch();
    return go;
}

// A loading panel: the backdrop with the title, the spinner, the bar and its line. Hidden.
GameObject& loadingPanel(engine::Engine& e, GameObject& parent, const std::string& name,
                         engine::Slider*& barOut, engine::Text*& textOut, const std::string& line) {
    GameObject& panel = loading::backdrop(e, parent, name);
    loading::title(e, panel, 320);
    loading::spinner(e, panel, "Spinner", {0, -40}, 150, kSpinnerSpeed);
    engine::Slider& bar = loading::bar(e, panel, "LoadingSlider", {0, -200}, kBarWidth);
    bar.gameObject().addComponent<game::Loadingsceneslider>();
    barOut = &bar;
    textOut = &loading::status(e, panel, "LoadingText", {0, -270}, line);
    makeNavigable(panel);
    panel.setActive(false);
    return panel;
}

}  // namespace

GameObject& loadingCanvas(engine::Engine& e, const std::string& name) {
    return makeCanvas(e, name, kLoadingCanvasOrder);
}

game::LoadingNew& buildLoadingNew(engine::Engine& e, GameObject& canvas) {
    GameObject& root = holder(e, canvas, "LoadingNew");
    auto& loadingNew = root.addComponent<game::LoadingNew>();
    engine::Slider* bar = nullptr;
    engine::Text* text = nullptr;
    GameObject& panel = loadingPanel(e, root, "LoadingPanel", bar, text, "0%");
    bar->gameObject().setName("LoadingBar");
    loading::status(e, panel, "Tip", {0, -420},
                    "TIP: KEEP AN EYE ON THE FUEL GAUGE AND FLY THROUGH EVERY RING.", 28);
    loadingNew.loadingPanel = panel;
    loadingNew.loadingBar = *bar;
    loadingNew.loadingText = *text;
    return loadingNew;
}

game::ScreenLoading& buildScreenLoading(engine::Engine& e, GameObject& canvas,
                                        const std::string& name) {
    return buildScreenLoadingOn(e, holder(e, canvas, name));
}

game::ScreenLoading& buildScreenLoadingOn(engine::Engine& e, GameObject& root) {
    auto& screen = root.addComponent<game::ScreenLoading>();
    engine::Slider* bar = nullptr;
    engine::Text* text = nullptr;
    GameObject& panel = loadingPanel(e, root, "LoadingP", bar, text, "LOADING...");
    screen.LoadingP = panel;
    screen.Loadingslider = *bar;
    screen.loadingtext = *text;
    return screen;
}

game::LoadScene& buildLoadSceneScreen(engine::Engine& e, GameObject& parent,
                                      const std::string& name) {
    engine::Slider* bar = nullptr;
    engine::Text* text = nullptr;
    GameObject& panel = loadingPanel(e, parent, name, bar, text, "LOADING...");
    auto& load = panel.addComponent<game::LoadScene>();
    load.loadingslider = *bar;
    load.Loadingtext = text->gameObject();
    return load;
}

}  // namespace content
