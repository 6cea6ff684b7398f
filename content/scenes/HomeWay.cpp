/*
 * Connects a Home button to a loading screen that is looked up by name and built only when absent,
 * so several buttons can share it.
 */
#include "content/scenes/HomeWay.h"

#include "content/Wiring.h"
#include "content/scenes/LoadingScreens.h"
#include "game/scenes/Loader.h"
#include "game/state/Scenes.h"

namespace content {

namespace {

constexpr const char* kHomeLoading = "HomeLoading";

game::ScreenLoading& homeLoading(engine::Engine& e) {
    // Whatever object bears this name must carry `ScreenLoading`, since the component is
    // dereferenced unchecked.
    if (engine::GameObject* built = e.find(kHomeLoading))
        return *built->getComponent<game::ScreenLoading>();
    game::ScreenLoading& screen = buildScreenLoadingOn(e, loadingCanvas(e, kHomeLoading));
    auto& loader = screen.LoadingP->addComponent<game::Loader>();
    loader.sl = screen.Loadingslider;
    loader.scenenumber = static_cast<int>(game::Scenes::menu);
    return screen;
}

}  // namespace

void bindHomeWay(engine::Engine& e, engine::Button& home) {
    bindClick(home, homeLoading(e), "enableLoading");
}

}  // namespace content
