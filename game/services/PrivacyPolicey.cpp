/*
 * Leads the player past the privacy notice to the menu. start() shows the notice or, once it has
 * been accepted, goes straight to loading; privacyOk() joins the same path. There coDelay() pauses
 * and then awaits delayFillMount(), which fills the bar, resets values in the save data and loads
 * the menu. The ad calls and the remote fetch run alongside, and the loading does not wait for
 * them.
 */
#include "game/services/PrivacyPolicey.h"

#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/services/FirebaseInitializer.h"
#include "game/services/events_manager.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

// A separate key from the splash's "PrivacyChecked", so accepting one notice does not dismiss the
// other.
constexpr const char* kNoticeKey = "privacyPanel";

using engine::setActive;

}  // namespace

void PrivacyPolicey::inspect(engine::Inspector<PrivacyPolicey>& t) {
    using P = PrivacyPolicey;
    t.field("imgLoading", &P::imgLoading)
        .field("fillMount", &P::fillMount)
        .field("txtLoading", &P::txtLoading)
        .field("privacyPanel", &P::privacyPanel)
        .field("loadinggs", &P::loadinggs)
        .op("privacyOk", &P::privacyOk)
        .op("LoadAppopenShow", &P::LoadAppopenShow)
        .op("myCo", &P::myCo)
        .op("coDelay", &P::coDelay)
        .op("delayFillMount", &P::delayFillMount);
}

void PrivacyPolicey::awake() {
    instance = this;
    // Requested in awake() so that it comes ahead of the show call, which start() schedules a
    // second later.
    OptionalPartners::call(partners::kAdService, "LoadAd");
}

void PrivacyPolicey::start() {
    setActive(privacyPanel, false);
    if (engine::Prefs::getInt(kNoticeKey, 0) == 1) {
        setActive(loadinggs, true);
        startRoutine(coDelay());
    } else {
        setActive(privacyPanel, true);
    }
    // Scheduled on both paths, so the call does not depend on the notice having been accepted.
    invoke("LoadAppopenShow", 1.0f);
    if (FirebaseInitializer* remote = FirebaseInitializer::instance.get()) remote->FetchFireBase();
}

void PrivacyPolicey::LoadAppopenShow() {
    OptionalPartners::call(partners::kAdService, "ShowAppOpen");
}

void PrivacyPolicey::privacyOk() {
    if (events_manager* events = events_manager::instance.get()) events->Privacy_BTN();
    engine::Prefs::setInt(kNoticeKey, 1);
    // A missing count reads as 0, so accepting turns it into 1, and a stored 2 into 3. The next
    // line does the same for its own key.
    engine::Prefs::setInt("spinavailabe", engine::Prefs::getInt("spinavailabe", 0) + 1);
    engine::Prefs::setInt("lotteryavailabe", engine::Prefs::getInt("lotteryavailabe", 0) + 1);
    setActive(privacyPanel, false);
    setActive(loadinggs, true);
    startRoutine(coDelay());
}

void PrivacyPolicey::myCo() {
    // Ends any fill already under way; otherwise two routines would both write fillMount and each
    // load the menu.
    stopAllRoutines();
    fillMount = 0.0f;
    startRoutine(delayFillMount());
}

engine::Routine PrivacyPolicey::coDelay() {
    co_await engine::wait::seconds(1.0);
    fillMount = 0.0f;
    co_await delayFillMount();
}

engine::Routine PrivacyPolicey::delayFillMount() {
    // Counted in whole steps: a hundredth added a hundred times in single precision falls
    // short of 1, and the bar is to read exactly 1.00 after the hundredth frame.
    for (int step = 1; step <= kSteps; ++step) {
        fillMount = static_cast<float>(step) / static_cast<float>(kSteps);
        if (engine::Slider* bar = imgLoading.get()) bar->setValue(fillMount);
        // The last step does not wait, so there is one frame wait fewer than there are steps, and
        // the resets below run in the frame that fills the bar.
        if (step < kSteps) co_await engine::wait::nextFrame();
    }
    my_SaveData& save = my_SaveData::Instance();
    save.Levelbackad(0);
    save.Modebackad(0);
    save.Hangerbackad(0);
    save.Settingbackad(0);
    save.DailyBonusbackad(0);
    // The full bar stays up for this short pause before the menu is loaded.
    co_await engine::wait::seconds(0.3);
    engine::SceneManager::loadScene("menu");
}

}  // namespace game
