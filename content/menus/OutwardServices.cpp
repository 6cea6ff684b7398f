#include "content/menus/OutwardServices.h"

#include <string>
#include <vector>

#include "content/Wiring.h"
#include "content/gameplay/AssetReader.h"
#include "content/gameplay/HudStyle.h"
#include "game/services/CrossPromotion.h"
#include "game/services/MobileNotification.h"
#include "game/services/ShareApp.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;

namespace {

// Under the menu's page buttons, in their column.
void buildShare(engine::Engine& e, GameObject& menus, const AssetReader& sharing) {
    auto& share = menus.addComponent<game::ShareApp>();
    share.subject = sharing.text("subject");
    share.body = sharing.text("text");
    sharing.finish();
    bindClick(hud::button(e, menus, "ShareButton", {1.0f, 1.0f}, {-30, -436}, {300, 76}, "SHARE",
                          colors::kNeutral, "arrow_right"),
              share, "shareText");
}

// Below SHARE: a caption and one icon button per promoted game, all in the same place, shown
// in turn.
void buildPromotion(engine::Engine& e, GameObject& menus, const std::vector<AssetReader>& games) {
    GameObject& row = hud::panel(e, menus, "CrossPromotion", {1.0f, 1.0f}, {-30, -528}, {300, 120});
    hud::label(e, row, "Caption", {0.0f, 0.5f}, {20, 0}, {150, 80}, "TRY ALSO", 30, true,
               colors::kAmber);
    auto& promotion = row.addComponent<game::CrossPromotion>();
    int n = 0;
    for (const AssetReader& entry : games) {
        engine::Button& b = makeButton(e, row, "Game" + std::to_string(n), {1.0f, 0.5f}, {-14, 0},
                                       {100, 100}, "", entry.color("tint"));
        promotion.CrossPromo.push_back(
            {b, entry.text("link"), entry.text("icon"), entry.text("shortName")});
        bindClick(b, promotion, "CrossPromotionButton", {engine::Value(n)});
        entry.finish();
        ++n;
    }
}

}  // namespace

void buildOutwardServices(engine::Engine& e, GameObject& menus) {
    // The menu's own reader checks the file's other keys. Each service is a setting; without
    // it the menu goes without that service.
    AssetReader links("Links", e.assets().json("Links"));
    if (auto reminder = links.optionalObject("reminder")) {
        auto& daily = menus.addComponent<game::MobileNotification>();
        daily.Title = reminder->text("title");
        daily.description = reminder->text("text");
        reminder->finish();
    }
    if (auto sharing = links.optionalObject("share")) buildShare(e, menus, *sharing);
    const std::vector<AssetReader> games = links.optionalObjects("promotedGames");
    if (!games.empty()) buildPromotion(e, menus, games);
}

}  // namespace content
