/*
 * Builds the shop screen in one pass: first the controller and showroom, then a model per plane on
 * the turntable, then the canvas with figures, thumbnails and buttons. The controller comes first
 * because each later step stores its result there or binds a click to it. The parts of one plane
 * are tied together only by index, so models, thumbnails, names and prices must be added in the
 * same order. The scene just sets a starting state; which plane, lock, frame or button shows
 * afterwards is left to the controller, which is handed the objects it needs.
 */
#include "content/menus/PlaneShopScene.h"

#include <fmt/format.h>

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "content/gameplay/Looks.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/menus/CoinLabel.h"
#include "content/menus/MenuWiring.h"
#include "content/menus/SelectionStyle.h"
#include "content/menus/Showroom.h"
#include "content/services/Services.h"
#include "engine/render/Components.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CharacterSelection.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;
using namespace selection;
using game::CharacterSelection;

namespace {

// A red padlock hovering over a locked plane on the turntable.
GameObject& padlock(engine::Engine& e, GameObject& model) {
    // Parented to the model, so the lock hides with it when another plane is on show and needs no
    // visibility handling of its own for that.
    GameObject& lock = e.createObject("Lock", &model);
    lock.transform().setLocalPosition({0.0f, 3.6f, 0.0f});
    const engine::MaterialRef red =
        makeGlowMaterial("Shop Padlock", {0.9f, 0.2f, 0.15f, 1.0f}, 0.7f);
    addShape(e, lock, "Case", engine::meshes::box({1.0f, 0.8f, 0.3f}), red);
    GameObject& shackle = addShape(e, lock, "Shackle", engine::meshes::torus(0.34f, 0.08f, 24, 6),
                                   red, {0, 0.45f, 0});
    shackle.transform().setLocalScale({1.0f, 1.1f, 1.0f});
    return lock;
}

// Makes one read-out row: a caption at y and, 44 below it, a track that carries the slider, with
// the amber fill as its child. The caption and track are children of the panel, while the returned
// slider is what the controller sets.
engine::Slider& figure(engine::Engine& e, GameObject& panel, const char* name, const char* caption,
                       float y) {
    engine::Text& c = hud::label(e, panel, fmt::format("{}Caption", name), kTopLeft, {30, y},
                                 {400, 34}, caption, 26, true, colors::kMuted);
    c.alignment = engine::TextAnchor::MiddleLeft;
    GameObject& go = hud::image(e, panel, name, kTopLeft, {30, y - 44}, {400, 22}, "slider",
                                {1.0f, 1.0f, 1.0f, 0.12f})
                         .gameObject();
    engine::Image& fill =
        hud::image(e, go, "Fill", {0.0f, 0.5f}, {0, 0}, {400, 22}, "bar", colors::kAmber);
    fill.raycastTarget = false;
    // The fill keeps its full 400 width and is cut by its fill amount, so changing a figure never
    // resizes the rect.
    fill.imageType = engine::ImageType::Filled;
    auto& slider = go.addComponent<engine::Slider>();
    slider.interactable = false;  // a read-out: the figures are the plane's
    // The fill follows the slider's value.
    slider.onValueChanged.addListener([handle = engine::Handle<engine::Image>(fill)](float v) {
        if (engine::Image* image = handle.get()) image->setFillAmount(v);
    });
    return slider;
}

}  // namespace

void buildPlaneShopScene(engine::Engine& e) {
    ensureServices(e);
    addRewardDispatcher(e);
    // Entries 0 to kPlanes - 1 are read below without a bounds check, so the catalogue must hold
    // at least kPlanes of them.
    const std::vector<PlaneEntry> catalogue = readPlaneCatalog(e.assets());

    GameObject& controller = e.createObject("PlaneShop");
    auto& shop = controller.addComponent<CharacterSelection>();
    const Showroom room = buildShowroom(e);
    // The animator goes on the same object that the shop receives as camParent, so the controller
    // can reach it through that.
    room.camera->addComponent<engine::Animator>();
    shop.camParent = *room.camera;
    for (int i = 0; i < CharacterSelection::kPlanes; ++i) {
        const PlaneEntry& planeData = catalogue[static_cast<std::size_t>(i)];
        // The first scheme is the one painted on the model, so each plane needs at least one.
        const auto schemes = showcaseSchemeTextures(planeData);
        GameObject& model = buildPlaneLook(e, planeData, showcasePaint(planeData, schemes[0]),
                                           fmt::format("Plane{}", i), room.models);
        fitOnTurntable(model, planeData);
        // Plane 0 gets no padlock, so this list is one shorter than the others and shifted by one:
        // the lock of plane 3 is locks[2], while its model is planes[3].
        if (i >= 1) shop.locks.emplace_back(padlock(e, model));
        // All models stand on the same turntable, so each starts hidden and none is shown by this
        // function.
        model.setActive(false);
        shop.planes.emplace_back(model);
    }

    GameObject& canvas = makeCanvas(e, "Canvas");
    screenTitle(e, canvas, "PLANE SHOP");
    engine::Button& back = backButton(e, canvas);
    // The click gets two actions, the controller's handler and the scene change below. The FLY
    // button is wired the same way.
    bindClick(back, shop, "BackBtn");
    bindClickTo(back, shop, [] { engine::SceneManager::loadScene("CharSelection"); });
    auto& coins = canvas.addComponent<CoinLabel>();
    coins.label = coinReadout(e, canvas, "Coins", {-40, -36});

    GameObject& figures = hud::panel(e, canvas, "Figures", {0.0f, 0.5f}, {40, 80}, {460, 380});
    // Rows are 110 apart. The first track lies at -30 - 44 = -74, which leaves 66 down to the next
    // caption at -140.
    shop.speed = figure(e, figures, "Speed", "SPEED", -30);
    shop.weight = figure(e, figures, "Weight", "WEIGHT", -140);
    shop.handling = figure(e, figures, "Handling", "HANDLING", -250);

    // One thumbnail per plane along the bottom, with its name and price.
    GameObject& strip = page(e, canvas, "Thumbnails");
    for (int i = 0; i < CharacterSelection::kPlanes; ++i) {
        // The price comes from the controller's table and the name from the catalogue, so both
        // must list the planes in the same order. A price of 0 is shown as FREE.
        const int price = CharacterSelection::kFigures[i].price;
        // Child 0 the lock badge (in the corner beside the price, clear of the name), child 1
        // the selection frame, as the shop expects.
        GameObject& box = hud::image(e, strip, fmt::format("Plane{}", i), kBottom,
                                     {(static_cast<float>(i) - 3.5f) * 214.0f, 196}, {200, 110},
                                     "button", colors::kNeutral)
                              .gameObject();
        auto& thumb = box.addComponent<engine::Button>();
        thumb.highlightedColor = {1.08f, 1.08f, 1.08f, 1.0f};
        GameObject& lock =
            hud::image(e, box, "Lock", kBottomRight, {-10, 10}, {30, 30}, "lock", colors::kStop)
                .gameObject();
        lock.getComponent<engine::Image>()->raycastTarget = false;
        // Matches the padlocks on the models: plane 0 alone starts without a badge.
        lock.setActive(i != 0);
        GameObject& frame =
            hud::image(e, box, "Frame", kBottom, {0, 0}, {200, 10}, "bar", colors::kAmber)
                .gameObject();
        frame.getComponent<engine::Image>()->raycastTarget = false;
        frame.setActive(false);
        hud::label(e, box, "Name", kTop, {0, -14}, {190, 40},
                   catalogue[static_cast<std::size_t>(i)].name, 24, true, colors::kText);
        hud::label(e, box, "Price", kBottom, {0, 14}, {190, 36},
                   price == 0 ? "FREE" : std::to_string(price), 26, true, colors::kGold);
        // Passes the plane's own index, counted from 0, so the third thumbnail sends 2. It must
        // agree with the positions in planes and selectionsBtns.
        bindClickWith(thumb, shop, "ChangeCharceter", {i});
        shop.selectionsBtns.emplace_back(box);
    }

    engine::Button& prev = hud::button(e, canvas, "PrevButton", kBottom, {-330, 50}, {140, 110}, "",
                                       colors::kNeutral, "arrow_left");
    bindClick(prev, shop, "PriviousButton");
    engine::Button& next = hud::button(e, canvas, "NextButton", kBottom, {330, 50}, {140, 110}, "",
                                       colors::kNeutral, "arrow_right");
    bindClick(next, shop, "nextButton");
    // These two buttons have an empty caption, so their icon is moved from its place beside the
    // text to the middle. The lookup is not checked and relies on the button having a child named
    // Icon.
    for (engine::Button* arrow : {&prev, &next}) {
        auto* icon = arrow->gameObject().findChild("Icon")->getComponent<engine::RectTransform>();
        icon->anchorAt(kCentre);
        icon->anchoredPosition = {0, 0};
    }
    shop.btns = {engine::Handle<GameObject>(prev.gameObject()),
                 engine::Handle<GameObject>(next.gameObject())};
    // FLY and BUY share one position and size, so they cover each other while both are active.
    // Both are handed to the controller, which can then show the one that suits the plane.
    engine::Button& fly = hud::button(e, canvas, "FlyButton", kBottom, {0, 44}, {400, 124}, "FLY",
                                      colors::kGo, "play");
    bindClick(fly, shop, "playBtn");
    bindClickTo(fly, shop, [] { engine::SceneManager::loadScene("LevelSelection"); });
    shop.uiplayBtn = fly.gameObject();
    engine::Button& buy = hud::button(e, canvas, "BuyButton", kBottom, {0, 44}, {400, 124}, "BUY",
                                      colors::kAmber, "coin");
    bindClick(buy, shop, "buyBtnClick");
    shop.buyBtn = buy.gameObject();
    shop.notEnoiug =
        notice(e, canvas, "NotEnoughCoins", kTop, {0, -150}, "NOT ENOUGH COINS FOR THIS PLANE");
    // Done last because it needs both the back button and FLY, where keyboard selection starts.
    makeNavigable(canvas, &back).firstSelected = engine::Handle<engine::Selectable>(fly);
}

}  // namespace content
