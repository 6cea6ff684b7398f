/*
 * Builds the hangar screen in code: a plane controller, the plane models on a turntable, and a
 * canvas of panels and buttons bound to that controller. Data from two catalogues goes into
 * hangar.Planes first; the helpers then complete those entries by index and store handles to their
 * widgets in Selection_UI, where the controller can reach them. Presses go back to the controller
 * by method name, or to small lambdas that report an event or load a scene. Order matters: Planes
 * is filled before the showroom and shop, and the bottom row is built before the first selection
 * is set.
 */
#include "content/menus/HangarScene.h"

#include <fmt/format.h>
#include <algorithm>

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/menus/CoinLabel.h"
#include "content/menus/HangarCatalog.h"
#include "content/menus/MenuWiring.h"
#include "content/menus/SelectionStyle.h"
#include "content/menus/Showroom.h"
#include "content/services/Services.h"
#include "engine/render/Components.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "game/menus/PlaneSelection.h"
#include "game/menus/Plane_Selction.h"
#include "game/menus/RewardedVideoButton.h"
#include "game/rewards/RewardManager.h"
#include "game/services/events_manager.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;
using namespace selection;

namespace {

constexpr glm::vec2 kSidePanel{480, 500};
constexpr glm::vec2 kLeftMiddle{0.0f, 0.5f};
constexpr glm::vec2 kRightMiddle{1.0f, 0.5f};

// Builds one model per catalogue entry and completes hangar.Planes[i] with it, so Planes must
// already hold the same planes in the same order.
void showroom(engine::Engine& e, game::Plane_Selction& hangar,
              const std::vector<PlaneEntry>& catalogue) {
    const Showroom room = buildShowroom(e);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const PlaneEntry& planeData = catalogue[i];
        game::PlaneAttributes& plane = hangar.Planes[i];
        const auto schemes = showcaseSchemeTextures(planeData);
        // The model wears scheme 0, the scheme whose mark paintButton leaves on, so turntable and
        // shop agree as built.
        const engine::MaterialRef paint = showcasePaint(planeData, schemes[0]);
        GameObject& model =
            buildPlaneLook(e, planeData, paint, fmt::format("Plane{}", i), room.models);
        fitOnTurntable(model, planeData);
        // The models share one place on the turntable, so each starts hidden and is left for the
        // controller to show.
        model.setActive(false);
        plane.PlaneObject = model;
        // This is the material the model was built with; the three texture lists below hold one
        // scheme apiece, in the order 0, 1, 2.
        plane.planeSkinsMaterial = {paint};
        plane.planeSkins1Texture = {schemes[0]};
        plane.planeSkins2Texture = {schemes[1]};
        plane.planeSkins3Texture = {schemes[2]};
    }
}

void statsPanel(engine::Engine& e, GameObject& canvas, game::Selection_Elements& ui) {
    GameObject& stats = hud::panel(e, canvas, "Stats", kLeftMiddle, {40, 40}, kSidePanel);
    engine::Text& name =
        hud::label(e, stats, "Name", kTop, {0, -30}, {440, 70}, "", 48, true, colors::kAmber);
    ui.plane_Name = name;
    hud::image(e, stats, "Rule", kTop, {0, -110}, {420, 4}, "bar", colors::kRim).raycastTarget =
        false;
    struct Row {
        const char* name;
        const char* caption;
        // The pointer to member says which handle of Selection_Elements receives the bar, so one
        // loop can fill four different fields.
        engine::Handle<engine::Image> game::Selection_Elements::*bar;
    };
    const Row rows[] = {{"EnginePower", "ENGINE POWER", &game::Selection_Elements::enginePowerbar},
                        {"Speed", "SPEED", &game::Selection_Elements::Speedbar},
                        {"Handling", "HANDLING", &game::Selection_Elements::Handlingbar},
                        {"Weight", "WEIGHT", &game::Selection_Elements::Weightbar}};
    // Bars go downwards at a pitch of 86: -140, -226, -312 and -398, inside a panel 500 tall.
    float y = -140.0f;
    for (const Row& row : rows) {
        ui.*row.bar = statBar(e, stats, row.name, {0, y}, 420, row.caption);
        y -= 86.0f;
    }
}

// One paint button: the scheme's colours, its name under it, its mark "Selected" (an image
// the hangar switches on the scheme chosen last).
engine::Button& paintButton(engine::Engine& e, GameObject& row, int k, const PaintScheme& paint) {
    // The middle button is centred: k = 0 gives (0 - 1) * 140 = -140, then come 0 and 140. Buttons
    // 120 wide leave gaps of 20.
    engine::Button& b =
        hud::button(e, row, fmt::format("Paint{}", k), kTop,
                    {(static_cast<float>(k) - 1.0f) * 140.0f, 0}, {120, 84}, "", paint.main);
    b.gameObject().getComponent<engine::Image>()->sprite = "button";
    hud::image(e, b.gameObject(), "Accent", kBottom, {0, 10}, {92, 16}, "bar", paint.accent)
        .raycastTarget = false;
    engine::Image& mark = hud::image(e, b.gameObject(), "Selected", kTopRight, {14, 14}, {44, 44},
                                     "check", colors::kAmber);
    mark.raycastTarget = false;
    mark.gameObject().addComponent<game::PlaneSelection::SelectedTag>();
    // The image component is switched, not its GameObject, so the object stays active while the
    // mark is unseen.
    mark.setEnabled(k == 0);
    hud::label(e, b.gameObject(), "Name", kBottom, {0, -44}, {136, 40}, paint.name, 18, false,
               colors::kMuted);
    return b;
}

// Builds the price, the buy and video buttons and a paint row per plane. Planes must be filled,
// because row i is stored in Planes[i]. The video component is returned because its notice does
// not exist yet; buildHangarScene attaches it at the end.
game::RewardedVideoButton& shopPanel(engine::Engine& e, GameObject& canvas,
                                     game::Plane_Selction& hangar,
                                     const std::vector<PlaneEntry>& catalogue) {
    game::Selection_Elements& ui = hangar.Selection_UI;
    GameObject& shop = hud::panel(e, canvas, "Shop", kRightMiddle, {-40, 40}, kSidePanel);
    hud::label(e, shop, "PriceCaption", kTop, {0, -24}, {440, 36}, "PRICE", 26, true,
               colors::kMuted);
    ui.planePrice =
        hud::label(e, shop, "Price", kTop, {0, -60}, {440, 70}, "", 52, true, colors::kGold);
    engine::Button& buy = hud::button(e, shop, "BuyButton", kTop, {-108, -150}, {204, 76}, "BUY",
                                      colors::kGo, "coin");
    bindClickWith(buy, hangar, "buyPlayer", {engine::ObjectPath{}});
    // The lambda reads current when pressed, so the event carries the plane that is current then,
    // not the one at build time. Without an events_manager the event is simply skipped.
    bindClickTo(buy, hangar, [&hangar] {
        if (auto* events = game::events_manager::instance.get())
            events->Aeroplane_selected_Buy(hangar.current);
    });
    ui.BuyButton = buy;
    engine::Button& video = hud::button(e, shop, "VideoButton", kTop, {108, -150}, {204, 76},
                                        "VIDEO", {0.85f, 0.5f, 0.08f, 1.0f}, "play");
    video.gameObject().addComponent<game::IdSetter>().ID = 2;  // the plane unlock
    auto& reward = video.gameObject().addComponent<game::RewardedVideoButton>();
    // The IdSetter and this component carry the same ID, and unlockOffer repeats it, so both video
    // buttons ask for the same reward. Change the four values together.
    reward.ID = 2;
    bindClick(video, reward, "ShowRewardedVideo");
    bindClickTo(video, hangar, [&hangar] {
        if (auto* events = game::events_manager::instance.get())
            events->Aeroplane_selected_Ad(hangar.current);
    });
    ui.unlockFree = video;

    hud::label(e, shop, "PaintCaption", kTop, {0, -262}, {440, 36}, "PAINT", 26, true,
               colors::kMuted);
    GameObject& paints = page(e, shop, "Paints");
    // The rows share one position and would overlap if two were active, so each is built hidden
    // and stored with its plane.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        GameObject& row = e.createObject(fmt::format("Plane{}", i), &paints);
        auto& rt = row.addComponent<engine::RectTransform>();
        rt.anchorAt(kTop);
        rt.anchoredPosition = {0, -310};
        rt.sizeDelta = {440, 84};
        for (int k = 0; k < kPaintSchemes; ++k) {
            engine::Button& b =
                paintButton(e, row, k, catalogue[i].paints[static_cast<std::size_t>(k)]);
            bindClickWith(b, hangar, "Selected_Skin", {k});
            // The row is passed as a path taken now, so it needs its final name and parent
            // already; after a later rename the binding would still hold the old path.
            bindClickWith(b, hangar, "EnableSelected", {engine::ObjectPath{row.path()}});
            bindClickWith(b, hangar, "SelectSkin", {k});
        }
        row.setActive(false);
        hangar.Planes[i].planeSkinsBtn = row;
    }
    return reward;
}

// Offers the shop's video reward again in a modal window. The parent of win is the whole overlay,
// and the controller gets that parent, so that the window and what surrounds it open and close
// together.
game::RewardedVideoButton& unlockOffer(engine::Engine& e, GameObject& canvas,
                                       game::Plane_Selction& hangar) {
    GameObject& win = modal(e, canvas, "UnlockOffer", "NOT ENOUGH COINS", {900, 520});
    hud::label(e, win, "Text", kCentre, {0, 40}, {780, 110},
               "Earn coins in the levels, or watch a video to unlock this plane for free.", 34,
               false, colors::kText);
    engine::Button& watch = hud::button(e, win, "WatchButton", kBottom, {-170, 50}, {420, 100},
                                        "WATCH VIDEO", {0.85f, 0.5f, 0.08f, 1.0f}, "play");
    watch.gameObject().child(0).getComponent<engine::Text>()->fontSize = 36;
    watch.gameObject().addComponent<game::IdSetter>().ID = 2;
    auto& reward = watch.gameObject().addComponent<game::RewardedVideoButton>();
    reward.ID = 2;
    bindClick(watch, reward, "ShowRewardedVideo");
    bindClickTo(watch, hangar, [&hangar] {
        if (auto* events = game::events_manager::instance.get())
            events->Aeroplane_selected_Ad(hangar.current);
    });
    engine::Button& close = hud::button(e, win, "CloseButton", kBottom, {230, 50}, {280, 100},
                                        "CLOSE", colors::kNeutral, "close");
    bindClick(close, hangar, "closeAdButtonSound");
    bindClick(close, hangar, "ClosePlaneUnlockpanel");
    makeNavigable(*win.parent(), &close);
    hangar.Selection_UI.Planrewardpenal = win.parent();
    return reward;
}

// The arrows, Fly and the first-run pointer along the bottom.
void bottomRow(engine::Engine& e, GameObject& canvas, game::Plane_Selction& hangar) {
    game::Selection_Elements& ui = hangar.Selection_UI;
    // Each arrow also marks the paint the next plane wears.
    const auto markPaint = [&hangar] {
        // current is an index into Planes, so an empty list has to be ruled out before it is used.
        if (!hangar.Planes.empty())
            hangar.EnableSelected(
                hangar.Planes[static_cast<std::size_t>(hangar.current)].planeSkinsBtn);
    };
    engine::Button& prev = hud::button(e, canvas, "PrevButton", kBottom, {-330, 66}, {140, 110}, "",
                                       colors::kNeutral, "arrow_left");
    bindClick(prev, hangar, "Previous");
    // Bound after Previous so that current has already moved when the mark is refreshed; the other
    // order would mark the row of the plane being left. Next follows the same rule.
    bindClickTo(prev, hangar, markPaint);
    ui.PrevBtn = prev.gameObject();
    engine::Button& next = hud::button(e, canvas, "NextButton", kBottom, {330, 66}, {140, 110}, "",
                                       colors::kNeutral, "arrow_right");
    bindClick(next, hangar, "Next");
    bindClickTo(next, hangar, markPaint);
    ui.NextBtn = next.gameObject();
    // The arrows have no caption, so their icons are moved to the middle of the button. The Icon
    // child exists because both buttons were given an icon name.
    for (engine::Button* arrow : {&prev, &next}) {
        auto* icon = arrow->gameObject().findChild("Icon")->getComponent<engine::RectTransform>();
        icon->anchorAt(kCentre);
        icon->anchoredPosition = {0, 0};
    }
    engine::Button& fly = hud::button(e, canvas, "FlyButton", kBottom, {0, 60}, {400, 124}, "FLY",
                                      colors::kGo, "play");
    bindClick(fly, hangar, "PlayLevel");
    bindClickTo(fly, hangar, [&hangar] {
        if (auto* events = game::events_manager::instance.get())
            events->Aeroplane_selected_event(hangar.current);
    });
    bindClick(fly, hangar, "HangerNextBtn");
    ui.PlayBtn = fly;

    GameObject& pointer = e.createObject("FlyPointer", &canvas);
    auto& rt = pointer.addComponent<engine::RectTransform>();
    rt.anchorAt(kBottom);
    rt.anchoredPosition = {0, 196};
    rt.sizeDelta = {420, 110};
    hud::label(e, pointer, "Hint", kTop, {0, 0}, {420, 40}, "PICK A PLANE AND FLY", 26, true,
               colors::kAmber);
    hud::image(e, pointer, "Arrow", kBottom, {0, 0}, {64, 64}, "arrow_down", colors::kAmber)
        .raycastTarget = false;
    auto& pulse = pointer.addComponent<engine::Tween>();
    pulse.to = glm::vec3(1.1f, 1.1f, 1.0f);
    pulse.duration = 0.6f;
    pointer.setActive(false);
    ui.startTutorial = pointer;
}

}  // namespace

void buildHangarScene(engine::Engine& e) {
    ensureServices(e);
    addRewardDispatcher(e);
    const std::vector<PlaneEntry> catalogue = readPlaneCatalog(e.assets());
    const std::vector<HangarEntry> stock = readHangarCatalog(e.assets());

    GameObject& controller = e.createObject("Hangar");
    auto& hangar = controller.addComponent<game::Plane_Selction>();
    // The catalogues are joined by index: stock[i] must describe the same plane as catalogue[i],
    // and stock must be at least as long. Plane 0 takes its name from catalogue[0] and its stats
    // and price from stock[0].
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        game::PlaneAttributes plane;
        plane.planeID = stock[i].planeID;
        plane.enginePower = stock[i].enginePower;
        plane.Speed = stock[i].Speed;
        plane.Handling = stock[i].Handling;
        plane.Weight = stock[i].Weight;
        plane.UnlockThroughCoins = stock[i].UnlockThroughCoins;
        plane.CoinsPrice = stock[i].CoinsPrice;
        plane.planeName = catalogue[i].name;
        hangar.Planes.push_back(std::move(plane));
    }
    // From here Planes keeps its length: showroom works through references to its elements, which
    // a push_back could move.
    showroom(e, hangar, catalogue);

    GameObject& canvas = makeCanvas(e, "Canvas");
    screenTitle(e, canvas, "HANGAR");
    engine::Button& back = backButton(e, canvas);
    bindClick(back, hangar, "Hangerbackad");
    bindClick(back, hangar, "BackBtnSound");
    bindClick(back, hangar, "HangerBackBtn");
    auto& coins = canvas.addComponent<CoinLabel>();
    coins.label = coinReadout(e, canvas, "Coins", {-40, -36});

    statsPanel(e, canvas, hangar.Selection_UI);
    game::RewardedVideoButton& shopVideo = shopPanel(e, canvas, hangar, catalogue);
    bottomRow(e, canvas, hangar);
    bindClickTo(hud::button(e, canvas, "SkinsButton", kBottomLeft, {40, 66}, {300, 110}, "SKINS",
                            colors::kNeutral, "star"),
                hangar, [] { engine::SceneManager::loadScene("PlaneSkins"); });
    bindClickTo(hud::button(e, canvas, "ShopButton", kBottomRight, {-40, 66}, {470, 110},
                            "PLANE SHOP", colors::kNeutral, "coin"),
                hangar, [] { engine::SceneManager::loadScene("PlaneShop"); });
    game::RewardedVideoButton& offerVideo = unlockOffer(e, canvas, hangar);
    // The notice comes last, so it shows over the panels and the offer.
    GameObject& videoNotice =
        notice(e, canvas, "VideoNotice", kTop, {0, -150}, "VIDEO NOT AVAILABLE RIGHT NOW");
    shopVideo.unavailableNotice = videoNotice;
    offerVideo.unavailableNotice = videoNotice;
    // PlayBtn is dereferenced here, so bottomRow must have run. Fly is what starts out selected.
    makeNavigable(canvas, &back).firstSelected =
        engine::Handle<engine::Selectable>(*hangar.Selection_UI.PlayBtn);
}

}  // namespace content
