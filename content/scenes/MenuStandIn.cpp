#include "content/scenes/MenuStandIn.h"

#include <algorithm>
#include <string>

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "content/gameplay/LevelTables.h"
#include "content/scenes/IntroScenes.h"
#include "content/scenes/LoadingLook.h"
#include "content/scenes/LoadingScreens.h"
#include "content/scenes/RemoteConfigObject.h"
#include "content/services/Services.h"
#include "game/services/RemoteConfig.h"
#include "game/state/my_SaveData.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;

void MenuStandIn::inspect(engine::Inspector<MenuStandIn>& t) {
    t.field("playableLevels", &MenuStandIn::playableLevels)
        .field("loading", &MenuStandIn::loading)
        .field("next", &MenuStandIn::next)
        .property("nextLevel", &MenuStandIn::nextLevel)
        .op("PlayNextLevel", &MenuStandIn::PlayNextLevel);
}

int MenuStandIn::nextLevel() const {
    const game::my_SaveData& save = game::my_SaveData::Instance();
    const int open = save.ModeID() == 2 ? save.Mode2Level() : save.Level();
    return std::clamp(open - 1, 0, std::max(0, playableLevels - 1));
}

void MenuStandIn::start() {
    // As the main menu does when it starts.
    if (game::RemoteConfig* remote = game::RemoteConfig::instance.get()) remote->FetchDataAsync();
    if (engine::Text* text = next.get()) {
        const bool rescue = game::my_SaveData::Instance().ModeID() == 2;
        text->text = std::string(rescue ? "RESCUE MODE" : "STORY MODE") + "  -  LEVEL " +
                     std::to_string(nextLevel() + 1);
    }
}

void MenuStandIn::PlayNextLevel() {
    game::my_SaveData& save = game::my_SaveData::Instance();
    if (save.ModeID() != 2) save.ModeID(1);
    save.CurrentLevel = nextLevel();
    if (game::LoadingNew* screen = loading.get()) screen->LoadLevel("Gameplay1");
}

void buildMenuStandIn(engine::Engine& e) {
    ensureServices(e);
    buildMenuBackdrop(e);
    buildRemoteConfigObject(e);
    GameObject& menu = makeCanvas(e, "Menu");
    hud::image(e, menu, "Shade", {0.5f, 0.5f}, {0, 180}, {1800, 700}, "glow",
               {0.0f, 0.0f, 0.0f, 0.6f})
        .raycastTarget = false;
    hud::panel(e, menu, "Glass", {0.5f, 0.5f}, {0, -50}, {760, 330}, colors::kGlass);
    loading::title(e, menu, 320);
    engine::Text& next = loading::status(e, menu, "NextLevel", {0, 40}, "", 44);
    next.color = colors::kText;
    engine::Button& play = hud::button(e, menu, "PlayButton", {0.5f, 0.5f}, {0, -110}, {520, 130},
                                       "PLAY", colors::kGo, "play");
    loading::status(e, menu, "Note", {0, -440},
                    "THE MAIN MENU, THE LEVEL SELECTION AND THE HANGAR ARE ON THEIR WAY", 26)
        .color = colors::kText;
    makeNavigable(menu);

    auto& standIn = menu.addComponent<MenuStandIn>();
    standIn.playableLevels = readLevelTables(e.assets()).playableLevels;
    standIn.next = next;
    standIn.loading = buildLoadingNew(e, loadingCanvas(e, "Loading"));
    bindClick(play, standIn, "PlayNextLevel");
}

}  // namespace content
