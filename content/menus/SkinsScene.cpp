/*
 * Assembles the whole skins screen in one pass and hands its objects to the PlaneSelection
 * controller on "Skins". The showroom comes first, because each model is parented to it, then the
 * canvas, then one loop that makes a model, a card, paint buttons and a buy button or label for
 * each family. The controller's lists are filled in loop order, so position n - 1 means model n in
 * both of its per-model lists, and position k means paint k within a family. The saved paint index
 * is read from the store here, and clicks reach the controller through handler names.
 */
#include "content/menus/SkinsScene.h"

#include <fmt/format.h>

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/looks/MaterialSlotMirror.h"
#include "content/looks/MeshKit.h"
#include "content/menus/CoinLabel.h"
#include "content/menus/MenuWiring.h"
#include "content/menus/SelectionStyle.h"
#include "content/menus/Showroom.h"
#include "content/menus/SkinCatalog.h"
#include "content/services/Services.h"
#include "engine/render/Components.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/PlaneSelection.h"
#include "game/world/CameraRotate.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;
using namespace selection;

namespace {

// Indexed by model number less one, so the 0 belongs to model 1, which gets no buy button. The
// numbers serve here as button captions, and there must be one for each of the kSkinModels models.
constexpr int kModelPrices[] = {0, 1500, 3000, 5000, 7000, 10000, 12000};
constexpr glm::vec2 kCard{520, 600};

// A model whose painted renderer sits at child `paintChild` of it, as the screen expects:
// empty mount points fill the places before it. Family 7 keeps its paint in slot 2 of that
// renderer, drawn through its "Skin" child.
GameObject& skinModel(engine::Engine& e, GameObject& models, int family,
                      const PlaneEntry& planeData, const engine::MaterialRef& paint,
                      std::size_t paintChild, std::size_t materialSlot) {
    GameObject& model = e.createObject(fmt::format("Model{}", family), &models);
    std::vector<PlaneLookPart> parts = planeLookParts(planeData, paint);
    // The first part is taken as the painted body and held back, so that it can be placed at the
    // child index the screen looks in. The list must therefore not be empty.
    PlaneLookPart body = parts.front();
    parts.erase(parts.begin());
    // Counts the model's children so far, which is also the child index the next one will get.
    // Each branch that adds a child must raise it.
    std::size_t placed = 0;
    const auto addPart = [&](const PlaneLookPart& part) {
        GameObject& go = e.createObject(part.name, &model);
        go.transform().setLocalPosition(part.position);
        go.transform().setLocalRotation(part.rotation);
        auto& r = go.addComponent<engine::MeshRenderer>();
        r.mesh = part.mesh;
        r.materials = {part.material};
        ++placed;
        return &r;
    };
    std::size_t next = 0;
    // Fills the places before the painted child with real parts first and empty mounts once those
    // run out. With paintChild 3 and two parts left, children 0 and 1 are parts, child 2 is
    // "Mount2", and the painted renderer becomes child 3.
    while (placed < paintChild) {
        if (next < parts.size()) {
            addPart(parts[next++]);
        } else {
            e.createObject(fmt::format("Mount{}", placed), &model);
            ++placed;
        }
    }
    if (materialSlot == 0) {
        addPart(body);
    } else {
        // The renderer carries the paint in a later slot (trim and glass before it); its own
        // drawing is the body through the mirror.
        GameObject& holder = e.createObject("Paintwork", &model);
        auto& slots = holder.addComponent<engine::MeshRenderer>();
        // The paint is at index 2, the slot a nonzero materialSlot has to name. The two slots
        // before it borrow the first remaining part's material, so such a plane needs at least one
        // part besides its body.
        slots.materials = {parts.front().material, parts.front().material, paint};
        ++placed;
        // The skin is a child of the holder, not of the model, so it does not shift the child
        // indices counted above.
        GameObject& skin = e.createObject("Skin", &holder);
        auto& drawn = skin.addComponent<engine::MeshRenderer>();
        drawn.mesh = body.mesh;
        drawn.materials = {paint};
        auto& mirror = skin.addComponent<MaterialSlotMirror>();
        mirror.source = slots;
        mirror.slot = static_cast<int>(materialSlot);
    }
    // Parts not used as filler follow the painted child, where they cannot change its index.
    for (; next < parts.size(); ++next) addPart(parts[next]);
    fitOnTurntable(model, planeData);
    return model;
}

engine::Button& paintButton(engine::Engine& e, GameObject& row, int k, int count,
                            const PaintScheme& paint, bool chosen) {
    // Spreads the buttons evenly about the row's centre, 80 apart. Four paints give -120, -40, 40
    // and 120, which leaves gaps of 8 between buttons 72 wide.
    const float x = (static_cast<float>(k) - static_cast<float>(count - 1) * 0.5f) * 80.0f;
    engine::Button& b =
        hud::button(e, row, fmt::format("Paint{}", k), kTop, {x, 0}, {72, 72}, "", paint.main);
    // Inside the button's corner: the paints sit close together, so a mark hanging over the
    // edge would cover the next one.
    hud::image(e, b.gameObject(), "Selected", kTopRight, {-2, -2}, {30, 30}, "check",
               colors::kAmber)
        .gameObject()
        .setActive(chosen);
    GameObject& lock = hud::image(e, b.gameObject(), "Lock", kCentre, {0, 0}, {72, 72}, "panel",
                                  {0.03f, 0.05f, 0.09f, 0.85f})
                           .gameObject();
    hud::image(e, lock, "Padlock", kCentre, {0, 0}, {36, 36}, "lock", colors::kMuted);
    // The first paint starts without the lock badge and the others start with it. This is just the
    // starting state, set without looking at what the player owns.
    lock.setActive(k != 0);
    hud::image(e, b.gameObject(), "Accent", kBottom, {0, 8}, {52, 12}, "bar", paint.accent)
        .raycastTarget = false;
    return b;
}

}  // namespace

void buildSkinsScene(engine::Engine& e) {
    ensureServices(e);
    addRewardDispatcher(e);
    const std::vector<PlaneEntry> catalogue = readPlaneCatalog(e.assets());
    const std::vector<SkinModel> models = readSkinCatalog(e.assets());

    GameObject& controller = e.createObject("Skins");
    auto& skins = controller.addComponent<game::PlaneSelection>();
    const Showroom room = buildShowroom(e);
    auto& orbit = room.camera->addComponent<game::CameraRotate>();
    // The distance matches the camera's start, 20 behind the target and 2 above it. Its starting
    // pitch of 6 degrees also lies inside the limits of 2 and 30.
    orbit.averageDistance = 20.0f;
    orbit.xSpeed = 20.0f;
    orbit.ySpeed = 10.0f;
    orbit.yMinLimit = 2;
    orbit.yMaxLimit = 30;
    orbit.setEnabled(false);  // the screen turns it on
    GameObject& target = e.createObject("CameraTarget");
    target.transform().setPosition({0.0f, 3.0f, 0.0f});
    orbit.targetObject = target;
    skins.CameraSet = *room.camera;

    GameObject& canvas = makeCanvas(e, "Canvas");
    screenTitle(e, canvas, "PLANE SKINS");
    engine::Button& back = backButton(e, canvas);
    bindClickTo(back, skins, [] { engine::SceneManager::loadScene("CharSelection"); });
    auto& balance = canvas.addComponent<CoinLabel>();
    balance.key = "Coins";
    balance.label = coinReadout(e, canvas, "Coins", {-40, -36});

    // Where the controller keeps each model's buy button, indexed by model number less one: model
    // 2 goes to BUY1 and model 7 to BUY6. The null entry for model 1 is not dereferenced, since
    // the loop fills these for n >= 2.
    engine::Handle<GameObject>* buys[] = {nullptr,     &skins.BUY1, &skins.BUY2, &skins.BUY3,
                                          &skins.BUY4, &skins.BUY5, &skins.BUY6};
    engine::KeyValueStore& store = e.store();
    // Models are numbered from 1 in object names, store keys and handler names, but the vectors
    // count from 0, hence the n - 1 in the lookups.
    for (int n = 1; n <= kSkinModels; ++n) {
        const SkinModel& look = models[static_cast<std::size_t>(n - 1)];
        const PlaneEntry& planeData = catalogue[static_cast<std::size_t>(look.plane)];
        game::PlaneSelection::Family family = skins.family(n);
        // The materials are added in the order of the paints, so material k belongs to button k,
        // and the saved index can address either. This must run before the model is built, which
        // takes the first material.
        for (const PaintScheme& p : look.paints)
            family.cloths.push_back(showcasePaint(
                planeData,
                looks::twoTone(planeData.name + " " + p.name + " Skin", p.main, p.accent)));
        // A model with nothing saved counts as wearing paint 0. The index decides which button is
        // marked and which name shows; the model itself is built with the first material.
        const int stored = store.getInt(fmt::format("Dog{}SelectSkin", n), 0);
        GameObject& model = skinModel(e, *room.models, n, planeData, family.cloths.front(),
                                      family.rendererChild, family.materialSlot);
        model.setActive(n == 1);
        // Added for each model, hidden or not, so that this list stays in step with the cards in
        // Specification.
        skins.Dogs.emplace_back(model);

        GameObject& card =
            hud::panel(e, canvas, fmt::format("Card{}", n), {0.0f, 0.5f}, {40, 20}, kCard);
        hud::label(e, card, "Name", kTop, {0, -28}, {480, 64}, planeData.name, 46, true,
                   colors::kAmber);
        hud::label(e, card, "Family", kTop, {0, -92}, {480, 36}, fmt::format("MODEL {} OF 7", n),
                   24, true, colors::kMuted);
        hud::label(e, card, "PaintCaption", kTop, {0, -150}, {480, 36}, "PAINT", 26, true,
                   colors::kMuted);
        GameObject& row = page(e, card, "Paints");
        // Places the row as a strip 480 wide near the card's top. Six buttons, the most the
        // catalogue allows, take 5 * 80 + 72 = 472 of it.
        row.getComponent<engine::RectTransform>()->anchorAt(kTop);
        row.getComponent<engine::RectTransform>()->anchoredPosition = {0, -196};
        row.getComponent<engine::RectTransform>()->sizeDelta = {480, 80};
        GameObject& chosen = page(e, card, "Chosen");
        for (std::size_t k = 0; k < look.paints.size(); ++k) {
            engine::Button& b =
                paintButton(e, row, static_cast<int>(k), static_cast<int>(look.paints.size()),
                            look.paints[k], static_cast<int>(k) == stored);
            // The handler is chosen by model and the paint goes along as its argument: the third
            // button of model 2 calls "Dog2SkinSelect" with 2.
            bindClickWith(b, skins, fmt::format("Dog{}SkinSelect", n), {static_cast<int>(k)});
            family.paints.push_back(
                {look.paints[k].name, 0, static_cast<int>(k), b.gameObject(), false});
            // The names of a card's paints all lie on the same spot, so no more than one may be
            // active at a time.
            GameObject& name = hud::label(e, chosen, fmt::format("Paint{}", k), kTop, {0, -300},
                                          {480, 44}, look.paints[k].name, 32, true, colors::kText)
                                   .gameObject();
            name.setActive(static_cast<int>(k) == stored);
            family.previews.emplace_back(name);
        }
        if (n >= 2) {
            engine::Button& buy =
                hud::button(e, card, "BuyButton", kBottom, {0, 40}, {460, 96},
                            fmt::format("UNLOCK  {}", kModelPrices[n - 1]), colors::kGo, "coin");
            // Models 2 and 3 have handlers of their own. Models 4 to 7 share "BuyChar", which is
            // bound without an argument and so is not told here which model was clicked.
            if (n == 2)
                bindClick(buy, skins, "buydog1");
            else if (n == 3)
                bindClick(buy, skins, "buydog2");
            else
                bindClick(buy, skins, "BuyChar");
            *buys[n - 1] = buy.gameObject();
        } else {
            hud::label(e, card, "Free", kBottom, {0, 60}, {400, 60}, "INCLUDED", 34, true,
                       colors::kGo);
        }
        card.setActive(n == 1);
        skins.Specification.emplace_back(card);
    }

    engine::Button& left = hud::button(e, canvas, "LeftButton", kBottom, {-330, 66}, {140, 110}, "",
                                       colors::kNeutral, "arrow_left");
    bindClick(left, skins, "OnLeftClick");
    engine::Button& right = hud::button(e, canvas, "RightButton", kBottom, {330, 66}, {140, 110},
                                        "", colors::kNeutral, "arrow_right");
    bindClick(right, skins, "OnRightClick");
    for (engine::Button* arrow : {&left, &right}) {
        // The arrows have no caption, so the icon moves to the middle of the button. The lookup is
        // used directly and relies on the button having a child named "Icon".
        auto* icon = arrow->gameObject().findChild("Icon")->getComponent<engine::RectTransform>();
        icon->anchorAt(kCentre);
        icon->anchoredPosition = {0, 0};
    }
    engine::Button& play = hud::button(e, canvas, "PlayButton", kBottom, {0, 60}, {400, 124},
                                       "PLAY", colors::kGo, "play");
    bindClickWith(play, skins, "LoadDogSelection", {0});
    skins.play = play.gameObject();

    skins.coins =
        notice(e, canvas, "NotEnoughCoins", kTop, {0, -150}, "NOT ENOUGH COINS FOR THIS MODEL");
    GameObject& loading = hud::screen(e, canvas, "Loading", {0.02f, 0.04f, 0.08f, 0.92f});
    hud::label(e, loading, "Text", kCentre, {0, 0}, {900, 100}, "LOADING...", 72, true);
    // Built in advance and kept hidden; the controller gets the handle to it.
    loading.setActive(false);
    skins.loading = loading;
    makeNavigable(canvas, &back).firstSelected = engine::Handle<engine::Selectable>(play);
}

}  // namespace content
