/*
 * Runs a hangar of eight planes in which browsing, buying and selecting all work on
 * activePlaneNum. The arrows and refresh go through ChangeCharceter, which stores the plane, swaps
 * the models and then calls checkUnlocked to set the buttons, sliders and lock marks. The two
 * buying methods write the plane's key first and call checkUnlocked afterwards, because that
 * method reads ownership back from the store. Ownership is not cached in the object.
 */
#include "game/menus/CharacterSelection.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Components.h"
#include "engine/store/KeyValueStore.h"
#include "game/menus/MenuSounds.h"
#include "game/state/ActivePlayer.h"
#include "game/state/my_SaveData.h"

namespace game {

// Indexed by plane number, in the order price, speed, weight, handling: plane 3 costs 850 with
// 0.6, 0.8 and 0.9. Plane 0's price is never charged, as buying starts at plane 1.
const CharacterSelection::Figures CharacterSelection::kFigures[kPlanes] = {
    {0, 0.3f, 0.7f, 0.5f},    {350, 0.4f, 0.8f, 0.6f},  {600, 0.5f, 0.9f, 0.64f},
    {850, 0.6f, 0.8f, 0.9f},  {1200, 0.7f, 0.8f, 0.6f}, {1450, 0.8f, 0.9f, 0.7f},
    {1700, 0.7f, 0.8f, 0.9f}, {2500, 0.9f, 8.5f, 9.9f},
};

namespace {

constexpr double kNoticeSeconds = 2.5;

using engine::setActive;

std::string planeKey(int plane) {
    return "plane" + std::to_string(plane);
}

// Ownership is exactly the value 1; another stored number counts as locked.
bool unlocked(int plane) {
    return engine::Prefs::getInt(planeKey(plane)) == 1;
}

void setSlider(const engine::Handle<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.get()) s->setValue(value);
}

// An object without that child is left alone. On a selection button, child 1 marks the plane on
// show and child 0 the lock.
void setChild(const engine::Handle<engine::GameObject>& object, std::size_t child, bool active) {
    if (engine::GameObject* go = object.get())
        if (go->childCount() > child) go->child(child).setActive(active);
}

}  // namespace

void CharacterSelection::inspect(engine::Inspector<CharacterSelection>& t) {
    using C = CharacterSelection;
    t.field("activePlaneNum", &C::activePlaneNum)
        .field("planes", &C::planes)
        .field("uiplayBtn", &C::uiplayBtn)
        .field("buyBtn", &C::buyBtn)
        .field("notEnoiug", &C::notEnoiug)
        .op("refresh", &C::refresh)
        .op("ChangeCharceter", &C::ChangeCharceter)
        .op("nextButton", &C::nextButton)
        .op("PriviousButton", &C::PriviousButton)
        .op("buyBtnClick", &C::buyBtnClick)
        .op("buyplanebyads", &C::buyplanebyads)
        .op("checkUnlocked", &C::checkUnlocked)
        .op("playBtn", &C::playBtn)
        .op("BackBtn", &C::BackBtn);
}

void CharacterSelection::awake() {
    instance = this;
}

void CharacterSelection::start() {
    engine::Log::info("Character Selection");
    refresh();
}

// Plane 0 has no key, so the check covers planes 1 to 7, and "allplanes" is written only when all
// seven are owned. The saved plane is then shown again through ChangeCharceter, which also sets
// the play and buy buttons anew.
void CharacterSelection::refresh() {
    bool all = true;
    for (int p = 1; p < kPlanes; ++p) all = all && unlocked(p);
    if (all) {
        setActive(uiplayBtn, true);
        setActive(buyBtn, false);
        for (auto& lock : locks) setActive(lock, false);
        engine::Prefs::setInt("allplanes", 1);
    }
    ChangeCharceter(my_SaveData::Instance().finalPlayer());
}

void CharacterSelection::ChangeCharceter(int PlaneNum) {
    // A stored plane outside this hangar's eight (one of the main hangar's) shows plane 0.
    if (PlaneNum < 0 || PlaneNum >= kPlanes) PlaneNum = 0;
    if (engine::GameObject* rig = camParent.get())
        if (auto* animator = rig->getComponent<engine::Animator>()) animator->play("charSleCam");
    // The corrected number is what gets stored: a saved plane 9 becomes 0 here, in ActivePlayer
    // and in the save.
    activePlaneNum = PlaneNum;
    ActivePlayer::charNum = PlaneNum;
    my_SaveData::Instance().finalPlayer(PlaneNum);
    for (std::size_t i = 0; i < planes.size(); ++i) {
        // Skipping the chosen plane keeps a model that is already on show from being switched off
        // and on again.
        if (static_cast<int>(i) == PlaneNum) continue;
        setActive(planes[i], false);
        if (i < selectionsBtns.size()) setChild(selectionsBtns[i], 1, false);
    }
    if (static_cast<std::size_t>(PlaneNum) < planes.size()) setActive(planes[PlaneNum], true);
    if (static_cast<std::size_t>(PlaneNum) < selectionsBtns.size())
        setChild(selectionsBtns[PlaneNum], 1, true);
    // These values last only until checkUnlocked, further down, puts the plane's own figures on
    // the sliders.
    setSlider(speed, 0.3f);
    setSlider(weight, 0.7f);
    setSlider(handling, 0.5f);
    // Both arrows come on first, then the one with nowhere to go is hidden: previous at plane 0,
    // next at plane 7.
    for (auto& arrow : btns) setActive(arrow, true);
    if (PlaneNum == 0 && !btns.empty()) setActive(btns[0], false);
    if (PlaneNum == kPlanes - 1 && btns.size() > 1) setActive(btns[1], false);
    checkUnlocked();
    playMenuSound(&soundManager::selection);
}

void CharacterSelection::showFigures(int plane) {
    const Figures& f = kFigures[plane];
    setSlider(speed, f.speed);
    setSlider(weight, f.weight);
    setSlider(handling, f.handling);
}

// Needs activePlaneNum within 0 to 7, since showFigures indexes the table without a check;
// ChangeCharceter keeps it there. The loop at the end redraws the lock marks of planes 1 to 7, so
// a purchase shows at once.
void CharacterSelection::checkUnlocked() {
    const int n = activePlaneNum;
    if (n == 0) {
        setActive(uiplayBtn, true);
        setActive(buyBtn, false);
    } else if (unlocked(n)) {
        setActive(uiplayBtn, true);
        setActive(buyBtn, false);
        if (static_cast<std::size_t>(n - 1) < locks.size()) setActive(locks[n - 1], false);
    } else {
        setActive(uiplayBtn, false);
        setActive(buyBtn, true);
    }
    showFigures(n);
    for (int p = 1; p < kPlanes; ++p)
        if (static_cast<std::size_t>(p) < selectionsBtns.size())
            setChild(selectionsBtns[p], 0, !unlocked(p));
}

// The routine suspends between the two calls, so the menu keeps running while the notice is up.
engine::Routine CharacterSelection::notEnoughCoins() {
    setActive(notEnoiug, true);
    co_await engine::wait::seconds(kNoticeSeconds);
    setActive(notEnoiug, false);
}

void CharacterSelection::buyBtnClick() {
    const int n = activePlaneNum;
    if (n >= 1 && n < kPlanes && !unlocked(n)) {
        my_SaveData& save = my_SaveData::Instance();
        const int price = kFigures[n].price;
        // Having exactly the price is enough. With 400 coins, plane 1 at 350 leaves 50; with 349
        // the notice appears and nothing is stored.
        if (save.Coins() >= price) {
            save.Coins(save.Coins() - price);
            if (static_cast<std::size_t>(n - 1) < locks.size()) setActive(locks[n - 1], false);
            engine::Prefs::setInt(planeKey(n), 1);
        } else {
            startRoutine(notEnoughCoins());
        }
    }
    checkUnlocked();
}

// Grants the shown plane without touching the coins. The refresh at the end notices when this was
// the last locked plane and records "allplanes".
void CharacterSelection::buyplanebyads() {
    const int n = activePlaneNum;
    if (n >= 1 && n < kPlanes) {
        engine::Prefs::setInt(planeKey(n), 1);
        if (static_cast<std::size_t>(n - 1) < locks.size()) setActive(locks[n - 1], false);
    }
    checkUnlocked();
    refresh();
}

void CharacterSelection::nextButton() {
    // Plane 6 moves to 7 and plane 7 stays, so the index never passes the last table entry.
    if (activePlaneNum <= 6) ++activePlaneNum;
    if (!btns.empty()) setActive(btns[0], true);
    ChangeCharceter(activePlaneNum);
}

// Stops at plane 0. ChangeCharceter decides both arrows again afterwards, so its result is the one
// that stays.
void CharacterSelection::PriviousButton() {
    if (activePlaneNum > 0) --activePlaneNum;
    if (btns.size() > 1) setActive(btns[1], true);
    ChangeCharceter(activePlaneNum);
}

void CharacterSelection::playBtn() {
    playMenuSound(&soundManager::buttonClickSound);
}

void CharacterSelection::BackBtn() {
    playMenuSound(&soundManager::backButtonSound);
}

}  // namespace game
