/*
 * Runs the skin screen's carousel, its paint choice and its model purchases. The models' data
 * comes in seven parallel sets of members, and family() maps a number to its set, so that start-up
 * and skinSelect() can work by number. Choices and purchases live in the key-value store:
 * dummyStart() turns them back into markers, buy buttons and materials, while skinSelect() and
 * buyModel() write them. Family numbers count from 1 but Dogs is indexed from 0, hence the n - 1
 * in the lookups.
 */
#include "game/menus/PlaneSelection.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/render/Components.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Widgets.h"
#include "game/world/CameraRotate.h"

namespace game {

namespace {

constexpr std::size_t kMarkerChild = 1;
constexpr std::size_t kLockBadgeChild = 2;
// Has to agree with the cases of family(), which throws for a number above 7.
constexpr int kFamilies = 7;
constexpr double kNoticeSeconds = 2.0;
// A fixed time: the overlay shown at start-up does not wait for any load to finish.
constexpr double kLoadingSeconds = 2.0;

using engine::setActive;

// Does nothing for an empty handle or an object with too few children, so a paint button set up
// without a marker or badge is passed over rather than indexed out of range.
void setChildActive(const engine::Handle<engine::GameObject>& object, std::size_t child,
                    bool active) {
    if (engine::GameObject* go = object.get())
        if (go->childCount() > child) go->child(child).setActive(active);
}

// Gives "Dog3SelectSkin" for 3. Start-up and skinSelect() both build the key here, so changing the
// format would orphan the choices already stored.
std::string selectKey(int n) {
    return fmt::format("Dog{}SelectSkin", n);
}

}  // namespace

void PlaneSelection::inspect(engine::Inspector<PlaneSelection>& t) {
    using S = PlaneSelection;
    t.field("loading", &S::loading)
        .field("CameraSet", &S::CameraSet)
        .field("Dogs", &S::Dogs)
        .field("Specification", &S::Specification)
        .field("play", &S::play)
        .field("BUY1", &S::BUY1)
        .field("BUY2", &S::BUY2)
        .field("BUY3", &S::BUY3)
        .field("BUY4", &S::BUY4)
        .field("BUY5", &S::BUY5)
        .field("BUY6", &S::BUY6)
        .field("coins", &S::coins)
        .field("currentDog", &S::currentDog)
        .op("dummyStart", &S::dummyStart)
        .op("dummyEnable", &S::dummyEnable)
        .op("OnLeftClick", &S::OnLeftClick)
        .op("OnRightClick", &S::OnRightClick)
        .op("Dog1SkinSelect", &S::Dog1SkinSelect)
        .op("Dog2SkinSelect", &S::Dog2SkinSelect)
        .op("Dog3SkinSelect", &S::Dog3SkinSelect)
        .op("Dog4SkinSelect", &S::Dog4SkinSelect)
        .op("Dog5SkinSelect", &S::Dog5SkinSelect)
        .op("Dog6SkinSelect", &S::Dog6SkinSelect)
        .op("Dog7SkinSelect", &S::Dog7SkinSelect)
        .op("buydog1", &S::buydog1)
        .op("buydog2", &S::buydog2)
        .op("BuyChar", &S::BuyChar)
        .op("destory", &S::destory)
        .op("SelectDog", &S::SelectDog)
        .op("LoadDogSelection", &S::LoadDogSelection);
}

// The result holds references to this object's own vectors, so a write through it, such as
// dummyStart() setting Unlock, changes the members themselves. It must not outlive the screen.
PlaneSelection::Family PlaneSelection::family(int n) {
    switch (n) {
        case 1:
            return {Dog1, Dog1Skins, Dog1Cloths, 3, 0, "one"};
        case 2:
            return {Dog2, Dog2Skins, Dog2Cloths, 8, 0, "two"};
        case 3:
            return {Dog3, Dog3Skins, Dog3Cloths, 2, 0, "three"};
        case 4:
            return {Dog4, Dog4Skins, Dog4Cloths, 3, 0, "four"};
        case 5:
            return {Dog5, Dog5Skins, Dog5Cloths, 0, 0, "five"};
        case 6:
            return {Dog6, Dog6Skins, Dog6Cloths, 1, 0, "six"};
        case 7:
            return {Dog7, Dog7Skins, Dog7Cloths, 1, 2, "seven"};
        // A reference cannot be empty, so a number outside 1 to 7 has no harmless result to return
        // and ends in an exception.
        default:
            throw engine::EngineError(fmt::format("no skin-screen model family {}", n));
    }
}

void PlaneSelection::start() {
    dummyStart();
}

void PlaneSelection::onEnable() {
    dummyEnable();
}

void PlaneSelection::dummyEnable() {
    if (engine::GameObject* set = CameraSet.get())
        if (auto* orbit = set->getComponent<CameraRotate>()) orbit->setEnabled(true);
}

// Rebuilds the screen from the store: paint buttons first, then buy buttons, then the models'
// materials, and the loading overlay last. The store is read but not written, so running this
// again leaves the saved choices alone.
void PlaneSelection::dummyStart() {
    instance = this;
    engine::KeyValueStore& store = engine().store();
    for (int n = 1; n <= kFamilies; ++n) {
        Family f = family(n);
        for (std::size_t i = 0; i < f.paints.size(); ++i) {
            f.paints[i].Unlock = true;
            // The first paint's badge is left as the scene set it.
            if (i >= 1) setChildActive(f.paints[i].Skin, kLockBadgeChild, false);
        }
        // The default of 0 marks the first paint when nothing has been saved. An index outside the
        // paint list marks nothing.
        const int chosen = store.getInt(selectKey(n), 0);
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < f.paints.size())
            setChildActive(f.paints[static_cast<std::size_t>(chosen)].Skin, kMarkerChild, true);
    }
    const engine::Handle<engine::GameObject>* buy[] = {&BUY1, &BUY2, &BUY3, &BUY4, &BUY5, &BUY6};
    // One purchase among the six is enough to turn play on, whichever model is showing.
    for (int n = 1; n <= 6; ++n)
        if (store.getInt(fmt::format("UnlockDog{}Buybtn", n), 0) == 1) {
            setActive(play, true);
            setActive(*buy[n - 1], false);
        }
    engine::Log::error(fmt::format("Skin screen Coins: {}", store.getInt("Coins", 0)));
    // The chosen paints go back on models 1 to 6; model 7's is not restored.
    for (int n = 1; n <= 6; ++n) {
        Family f = family(n);
        const int chosen = store.getInt(selectKey(n), 0);
        // Dogs may be shorter than the number of families; a missing entry or an empty handle
        // gives null and the model is skipped.
        engine::GameObject* model =
            static_cast<std::size_t>(n - 1) < Dogs.size() ? Dogs[n - 1].get() : nullptr;
        if (!model) continue;
        // Checked against the materials, not the paint buttons as above, because the two lists are
        // set separately and may differ in length.
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= f.cloths.size()) {
            engine::Log::error(
                fmt::format("{} = {} names no paint of model {} (0 to {}); it keeps "
                            "its paint",
                            selectKey(n), chosen, n, static_cast<int>(f.cloths.size()) - 1));
            continue;
        }
        // Slot 0 can be written out because families 1 to 6 all have materialSlot 0. Family 7 uses
        // slot 2, so it could not simply be added to this loop.
        if (model->childCount() > f.rendererChild)
            if (auto* r = model->child(f.rendererChild).getComponent<engine::MeshRenderer>();
                r && !r->materials.empty())
                r->materials[0] = f.cloths[static_cast<std::size_t>(chosen)];
    }
    startRoutine(showLoading());
}

engine::Routine PlaneSelection::showLoading() {
    setActive(loading, true);
    co_await engine::wait::seconds(kLoadingSeconds);
    setActive(loading, false);
}

// Switches everything off before switching one entry on, so the previous index need not be known.
// A negative currentDog would become a huge unsigned index and fail both range checks, leaving
// nothing shown.
void PlaneSelection::showModel() {
    for (auto& dog : Dogs) setActive(dog, false);
    for (auto& card : Specification) setActive(card, false);
    const auto index = static_cast<std::size_t>(currentDog);
    if (index < Dogs.size()) setActive(Dogs[index], true);
    if (index < Specification.size()) setActive(Specification[index], true);
}

void PlaneSelection::OnLeftClick() {
    currentDog = currentDog < 1 ? 5 : currentDog - 1;
    showModel();
}

// Wraps by the real size of Dogs: with seven models, index 6 gives 7 > 6 and goes back to 0. An
// empty list also gives 0, which showModel() then finds out of range.
void PlaneSelection::OnRightClick() {
    currentDog = currentDog + 1 > static_cast<int>(Dogs.size()) - 1 ? 0 : currentDog + 1;
    showModel();
}

// Moves the marker and the preview, paints the model, then saves the choice. The screen parts are
// each skipped if absent, but the choice is saved regardless, so dummyStart() can still apply it
// later.
void PlaneSelection::skinSelect(int n, int index) {
    Family f = family(n);
    // Rejected before anything is touched, so a bad index leaves the old marker, paint and saved
    // choice in place.
    if (index < 0 || static_cast<std::size_t>(index) >= f.paints.size()) {
        engine::Log::error(fmt::format("model {} has no paint {}", n, index));
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    for (SkinShopsItems& paint : f.paints) setChildActive(paint.Skin, kMarkerChild, false);
    setChildActive(f.paints[i].Skin, kMarkerChild, true);
    for (auto& preview : f.previews) setActive(preview, false);
    // With fewer previews than paints, a late paint simply shows none, as the others were hidden
    // above.
    if (i < f.previews.size()) setActive(f.previews[i], true);
    engine::GameObject* model =
        static_cast<std::size_t>(n - 1) < Dogs.size() ? Dogs[n - 1].get() : nullptr;
    // The renderer needs more materials than the slot number: for family 7, slot 2 requires at
    // least three.
    if (model && i < f.cloths.size() && model->childCount() > f.rendererChild)
        if (auto* r = model->child(f.rendererChild).getComponent<engine::MeshRenderer>();
            r && r->materials.size() > f.materialSlot)
            r->materials[f.materialSlot] = f.cloths[i];
    engine::KeyValueStore& store = engine().store();
    store.setInt(selectKey(n), index);
    store.setInt(fmt::format("Dog{}SelectSave", n), 1);
    if (n == 1) store.setInt(fmt::format("Unlock{}one", index), 1);
    if (n == 2) engine::Log::error("SkinSet");
}

// These seven wrappers fix the family number, so a caller passes just the paint index.
void PlaneSelection::Dog1SkinSelect(int index) {
    skinSelect(1, index);
}
void PlaneSelection::Dog2SkinSelect(int index) {
    skinSelect(2, index);
}
void PlaneSelection::Dog3SkinSelect(int index) {
    skinSelect(3, index);
}
void PlaneSelection::Dog4SkinSelect(int index) {
    skinSelect(4, index);
}
void PlaneSelection::Dog5SkinSelect(int index) {
    skinSelect(5, index);
}
void PlaneSelection::Dog6SkinSelect(int index) {
    skinSelect(6, index);
}
void PlaneSelection::Dog7SkinSelect(int index) {
    skinSelect(7, index);
}

// The model must be 1 to 6, since it indexes the button list below unchecked. The purchase flag
// written here is the one dummyStart() reads to hide the button on later visits.
void PlaneSelection::buyModel(int model, int price) {
    engine::KeyValueStore& store = engine().store();
    const std::string key = fmt::format("UnlockDog{}Buybtn", model);
    // A model already bought is never charged again.
    if (store.getInt(key, 0) == 1) return;
    const engine::Handle<engine::GameObject>* buy[] = {&BUY1, &BUY2, &BUY3, &BUY4, &BUY5, &BUY6};
    const int balance = store.getInt("Coins", 0);
    // A balance equal to the price is enough: 1500 coins buy model 1 and leave 0. A missing
    // balance counts as 0.
    if (balance >= price) {
        store.setInt("Coins", balance - price);
        setActive(play, true);
        setActive(*buy[model - 1], false);
        store.setInt(key, 1);
    } else {
        setActive(coins, true);
        // The method is named by text, so the compiler will not notice if it is renamed; the
        // spelling has to match the entry in inspect().
        invoke("destory", static_cast<float>(kNoticeSeconds));
    }
}

void PlaneSelection::buydog1() {
    buyModel(1, 1500);
}

void PlaneSelection::buydog2() {
    buyModel(2, 3000);
}

void PlaneSelection::BuyChar() {
    static constexpr int kPrices[] = {5000, 7000, 10000, 12000};  // models 3 to 6
    if (currentDog >= 3 && currentDog <= 6) buyModel(currentDog, kPrices[currentDog - 3]);
}

void PlaneSelection::destory() {
    setActive(coins, false);
}

void PlaneSelection::SelectDog() {
    // This game's canvases always draw over the screen, as the screen asks its "Canvas" to.
    if (engine::GameObject* canvas = engine().find("Canvas"))
        if (auto* c = canvas->getComponent<engine::Canvas>()) c->setEnabled(true);
}

// The overlay goes up before the load starts and is not taken down here. The operation is kept in
// a member and polled once per frame until it reports that it is done.
engine::Routine PlaneSelection::LoadDogSelection(int /*unused*/) {
    setActive(loading, true);
    operation = engine::SceneManager::loadSceneAsync("LevelSelection");
    while (!operation->isDone()) co_await engine::wait::nextFrame();
}

}  // namespace game
