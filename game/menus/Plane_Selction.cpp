/*
 * Drives the hangar from a single index, current, into Planes. The arrows and both unlocks change
 * the state and then call GetPlayerInfo(), which redraws the model, price, buttons and paint from
 * it. Ownership is kept in Prefs, and the Locked flags are a copy recomputed from there, so an
 * unlock has to be stored before the redraw. The paint scheme is also kept in Prefs and is put on
 * again whenever the shown plane is refreshed. Apart from this, update() moves the stat bars a
 * little each frame.
 */
#include "game/menus/Plane_Selction.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/menus/MenuSounds.h"
#include "game/menus/PlaneSelection.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

// The share of the remaining distance a bar covers in one frame at normal time scale.
constexpr float kBarEasing = 0.3f;
// Both written and compared as the mark of ownership, so a different text would lock planes that
// players already own.
constexpr const char* kOwned = "Purchased";

// Takes the plane's planeID, not its position in Planes; an id of 2 gives "UnlockedPlayer2".
std::string unlockKey(int planeID) {
    return "UnlockedPlayer" + std::to_string(planeID);
}

// Accepts a handle to a game object or to a component; for a component it switches the whole
// object that carries it. The compile-time branch is needed because the untaken call need not
// exist for the type. An empty handle is ignored.
template <class T>
void setActive(const engine::Handle<T>& handle, bool active) {
    if (T* t = handle.get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            t->setActive(active);
        else
            t->gameObject().setActive(active);
    }
}

// Closes part of the gap on each call, so the bar slows as it nears its target. With stat 80 and
// rate 0.3, a bar at 0 goes to 0.24 and then to 0.408 on its way to 0.8. The cast keeps 80 / 100
// from being cut to 0 by integer division.
void ease(const engine::Handle<engine::Image>& bar, int stat, float rate) {
    if (engine::Image* image = bar.get()) {
        const float f = image->getFillAmount();
        image->setFillAmount(f + (static_cast<float>(stat) / 100.0f - f) * rate);
    }
}

}  // namespace

void Plane_Selction::inspect(engine::Inspector<Plane_Selction>& t) {
    using P = Plane_Selction;
    t.field("current", &P::current)
        .field("test", &P::test)
        .property("currentLocked", &P::currentLocked)
        .property("planeCount", &P::planeCount)
        .op("GetPlayerInfo", &P::GetPlayerInfo)
        .op("Change_Skin", &P::Change_Skin)
        .op("Next", &P::Next)
        .op("Previous", &P::Previous)
        .op("buyPlayer", &P::buyPlayer)
        .op("Unlockwithvideo", &P::Unlockwithvideo)
        .op("Selected_Skin", &P::Selected_Skin)
        .op("EnableSelected", &P::EnableSelected)
        .op("SelectSkin", &P::SelectSkin)
        .op("PlayLevel", &P::PlayLevel)
        .op("HangerNextBtn", &P::HangerNextBtn)
        .op("HangerBackBtn", &P::HangerBackBtn)
        .op("Hangerbackad", &P::Hangerbackad)
        .op("ClosePlaneUnlockpanel", &P::ClosePlaneUnlockpanel)
        .op("my_ad", &P::my_ad)
        .op("InterAds", &P::InterAds)
        .op("playbtnsound", &P::playbtnsound)
        .op("closeAdButtonSound", &P::closeAdButtonSound)
        .op("BackBtnSound", &P::BackBtnSound);
}

void Plane_Selction::awake() {
    instance = this;
}

// Returns a reference into Planes, so a change to Locked through it stays. An empty list or an
// index out of range throws, which is why update() tests for an empty list first.
PlaneAttributes& Plane_Selction::shown() {
    return Planes.at(static_cast<std::size_t>(current));
}

bool Plane_Selction::currentLocked() const {
    return Planes.at(static_cast<std::size_t>(current)).Locked;
}

// Normal time and sound are restored first, whatever the previous scene left. The scheme must be
// reset before GetPlayerInfo(), which ends by applying the stored one.
void Plane_Selction::start() {
    engine::Time::setTimeScale(1.0f);
    engine::AudioListener::setPause(false);
    engine::Prefs::setInt("FromGameplay", 0);
    engine::Prefs::setInt("TextureGameplay", 0);
    if (soundManager* sounds = soundManager::instance.get()) sounds->PlaneSelectionSound();
    engine::Prefs::setString(unlockKey(0), kOwned);
    setActive(Selection_UI.startTutorial, engine::Prefs::getInt("MenuTutorial") != 1);
    GetPlayerInfo();
    engine::AnalyticsClient::logEvent("planeselection");
}

// Redraws the whole screen for the current index and can be called at any time while Planes is not
// empty. The order matters: the sale buttons are set first, the locks are refreshed next, and the
// lock state then has the last word on the buttons.
void Plane_Selction::GetPlayerInfo() {
    for (std::size_t i = 0; i < Planes.size(); ++i) {
        const bool onShow = static_cast<int>(i) == current;
        setActive(Planes[i].PlaneObject, onShow);
        setActive(Planes[i].planeSkinsBtn, onShow);
    }
    PlaneAttributes& plane = shown();
    engine::Text* price = Selection_UI.planePrice.get();
    if (plane.UnlockThroughCoins) {
        setActive(Selection_UI.BuyButton, true);
        setActive(Selection_UI.unlockFree, true);
        if (price) price->text = "$ " + std::to_string(plane.CoinsPrice);
    } else {
        setActive(Selection_UI.BuyButton, false);
        setActive(Selection_UI.unlockFree, false);
        if (price) price->text = current != 0 ? "Purchased" : "Free";
    }
    // The reference taken above points into this list, so the lock test below sees the fresh
    // value. The plane at index 0 is skipped and keeps the flag it has.
    if (Planes.size() >= 2)
        for (std::size_t i = 1; i < Planes.size(); ++i)
            Planes[i].Locked = engine::Prefs::getString(unlockKey(Planes[i].planeID)) != kOwned;
    if (plane.Locked) {
        setActive(Selection_UI.PlayBtn, false);
    } else {
        setActive(Selection_UI.PlayBtn, true);
        // Overrides the choice made above: a plane that is sold for coins but already owned must
        // not offer either unlock.
        setActive(Selection_UI.BuyButton, false);
        setActive(Selection_UI.unlockFree, false);
    }
    if (current == 0) {
        setActive(Selection_UI.PrevBtn, false);
        setActive(Selection_UI.NextBtn, true);
    } else {
        setActive(Selection_UI.PrevBtn, true);
        // The cast comes before the subtraction to keep it signed. With three planes, the button
        // disappears at index 2.
        setActive(Selection_UI.NextBtn, current != static_cast<int>(Planes.size()) - 1);
    }
    // The newly shown plane has its own materials, so the stored scheme has to be put on them too.
    // This also plays the paint sound on each refresh.
    Change_Skin();
}

// Textures and materials are paired by position, and the shorter list ends the loop. The same
// texture goes on the gameplay material, which is how the choice reaches the gameplay model.
void Plane_Selction::applyScheme(int scheme) {
    PlaneAttributes& plane = shown();
    // Any number other than 0 or 1 selects the third list, so both callers check for 0 to 2
    // beforehand.
    const std::vector<engine::TextureRef>& textures =
        scheme == 0 ? plane.planeSkins1Texture
                    : (scheme == 1 ? plane.planeSkins2Texture : plane.planeSkins3Texture);
    for (std::size_t j = 0; j < plane.planeSkinsMaterial.size() && j < textures.size(); ++j) {
        if (plane.planeSkinsMaterial[j]) plane.planeSkinsMaterial[j]->setMainTexture(textures[j]);
        if (j < plane.planeGameplayMaterial.size() && plane.planeGameplayMaterial[j])
            plane.planeGameplayMaterial[j]->setMainTexture(textures[j]);
    }
}

// Applies the stored scheme without changing it; a stored number outside 0 to 2 leaves the
// textures as they are.
void Plane_Selction::Change_Skin() {
    const int t = engine::Prefs::getInt("TextureGameplay");
    if (t >= 0 && t <= 2) {
        applyScheme(t);
        engine::Log::info("TextureGameplay : " + std::to_string(t));
    }
    playMenuSound(&soundManager::skinBtn);
}

// Stores the number for Change_Skin() and keeps it in test for EnableSelected(), so it has to run
// before that method for the mark to land on the new button.
void Plane_Selction::Selected_Skin(int num) {
    engine::Prefs::setInt("TextureGameplay", num);
    test = num;
    if (num >= 0 && num <= 2) applyScheme(num);
    playMenuSound(&soundManager::skinBtn);
}

// Clears the marks in the row and then lights the one at position test. The tags must therefore
// come in the order of the scheme numbers. The image component is switched rather than its object,
// so the object's active state is unchanged.
void Plane_Selction::EnableSelected(engine::Handle<engine::GameObject> parent) {
    engine::GameObject* row = parent.get();
    if (!row) return;
    const std::vector<PlaneSelection::SelectedTag*> marks =
        row->getComponentsInChildren<PlaneSelection::SelectedTag>(true);
    for (PlaneSelection::SelectedTag* mark : marks)
        if (auto* image = mark->gameObject().getComponent<engine::Image>())
            image->setEnabled(false);
    // A number with no matching tag leaves the row unmarked.
    if (test >= 0 && static_cast<std::size_t>(test) < marks.size())
        if (auto* image =
                marks[static_cast<std::size_t>(test)]->gameObject().getComponent<engine::Image>())
            image->setEnabled(true);
}

// Unlike Selected_Skin(), this hands the number to the save data and changes neither the textures
// nor "TextureGameplay" itself.
void Plane_Selction::SelectSkin(int num) {
    playMenuSound(&soundManager::buttonClickSound);
    my_SaveData::Instance().selectedSkin(num);
}

void Plane_Selction::update() {
    if (Planes.empty()) return;
    const PlaneAttributes& plane = shown();
    // At time scale 0 the bars stand still. The upper limit stops them overshooting: a time scale
    // of 4 would give 1.2, and 1 lands exactly on the target.
    const float rate = std::clamp(engine::Time::timeScale() * kBarEasing, 0.0f, 1.0f);
    ease(Selection_UI.enginePowerbar, plane.enginePower, rate);
    ease(Selection_UI.Speedbar, plane.Speed, rate);
    ease(Selection_UI.Handlingbar, plane.Handling, rate);
    ease(Selection_UI.Weightbar, plane.Weight, rate);
    if (engine::Text* name = Selection_UI.plane_Name.get()) name->text = plane.planeName;
    // Written only when it changes: the store commits every write.
    if (engine::Prefs::getInt("maxSpeed") != plane.Speed || !engine::Prefs::hasKey("maxSpeed"))
        engine::Prefs::setInt("maxSpeed", plane.Speed);
}

void Plane_Selction::Next() {
    // The signed size makes an empty list give -1, so this returns there as well, before shown()
    // could throw.
    if (current >= static_cast<int>(Planes.size()) - 1) return;
    ++current;
    GetPlayerInfo();
    playMenuSound(&soundManager::planeSpecSound);
}

void Plane_Selction::Previous() {
    if (current <= 0) return;
    --current;
    GetPlayerInfo();
    playMenuSound(&soundManager::planeSpecSound);
}

// Checks that the plane is for sale, then that it is not owned, then the balance; nothing is spent
// until all three pass. The handle argument is ignored, and a shortage opens the reward panel from
// Selection_UI instead.
void Plane_Selction::buyPlayer(engine::Handle<engine::GameObject> /*notEnoughCoinsTempelate*/) {
    playMenuSound(&soundManager::buttonClickSound);
    PlaneAttributes& plane = shown();
    if (!plane.UnlockThroughCoins) return;
    // A plane already owned is never charged again, however the purchase was reached.
    if (engine::Prefs::getString(unlockKey(plane.planeID)) == kOwned) return;
    my_SaveData& save = my_SaveData::Instance();
    // A balance equal to the price is enough. With 500 coins and a price of 300, 200 remain.
    if (save.Coins() < plane.CoinsPrice) {
        setActive(Selection_UI.Planrewardpenal, true);
        return;
    }
    save.Coins(save.Coins() - plane.CoinsPrice);
    // Stored before the refresh, because GetPlayerInfo() recomputes the flags of the planes after
    // the first from this key and would lock the plane again. Setting Locked directly matters for
    // the plane at index 0, which is not recomputed.
    engine::Prefs::setString(unlockKey(plane.planeID), kOwned);
    plane.Locked = false;
    GetPlayerInfo();
}

// The call itself is the grant: ownership is written at once and the coins are not touched.
void Plane_Selction::Unlockwithvideo() {
    playMenuSound(&soundManager::buttonClickSound);
    PlaneAttributes& plane = shown();
    engine::Prefs::setString(unlockKey(plane.planeID), kOwned);
    plane.Locked = false;
    GetPlayerInfo();
}

// Records the choice but loads no scene; HangerNextBtn() does that. What is saved is the position
// in Planes, not the planeID used for ownership.
void Plane_Selction::PlayLevel() {
    playMenuSound(&soundManager::buttonClickSound);
    engine::Prefs::setInt("myplayer", current);
    my_SaveData& save = my_SaveData::Instance();
    save.finalPlayer(current);
    if (events_manager* events = events_manager::instance.get()) events->Aeroplane_selecion();
    // Read back after being saved above and counted from 1, so the first plane is logged as 1.
    engine::AnalyticsClient::logEvent("Plane_selecion", "Plane_NO", save.finalPlayer() + 1);
}

void Plane_Selction::HangerNextBtn() {
    engine::SceneManager::loadScene("LevelSelection");
}

void Plane_Selction::HangerBackBtn() {
    engine::SceneManager::loadScene("menu");
}

// Adds one to a saved counter; it neither shows an ad nor leaves the scene.
void Plane_Selction::Hangerbackad() {
    my_SaveData& save = my_SaveData::Instance();
    save.Hangerbackad(save.Hangerbackad() + 1);
}

// Closes the panel that buyPlayer() opens when the coins do not suffice, then asks for an
// interstitial.
void Plane_Selction::ClosePlaneUnlockpanel() {
    setActive(Selection_UI.Planrewardpenal, false);
    partners::showInterstitial();
}

void Plane_Selction::my_ad() {
    partners::showInterstitial();
}

void Plane_Selction::InterAds() {
    partners::showInterstitial();
}

void Plane_Selction::playbtnsound() {
    playMenuSound(&soundManager::buttonClickSound);
}

void Plane_Selction::closeAdButtonSound() {
    playMenuSound(&soundManager::closeAdButtonSound);
}

void Plane_Selction::BackBtnSound() {
    playMenuSound(&soundManager::backButtonSound);
}

}  // namespace game
