/*
 * Walks through the consent steps as a chain of callbacks: the information update, the loading of
 * the form and its display. Each callback either starts the next step or schedules
 * LoadNextScene(), so a failure at one step ends the chain early but still moves the player on.
 * Only a display that ends without an error stores the answer, which later starts read to pass
 * over the form.
 */
#include "game/services/GDPRScript.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ConsentClient.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

// Delays handed to LoadNextScene(). A failed information update uses the short one, as the normal
// endings do; the long one is for a form that is unavailable, fails to load or fails to show.
constexpr float kGoOn = 0.1f;
constexpr float kAfterTrouble = 4.0f;

engine::ConsentClient& client() {
    return engine::ConsentClient::of(engine::Engine::current());
}

// Matching is exact, so an empty word or another spelling such as "eea" falls back to Disabled.
engine::DebugGeography geographyOf(const std::string& word) {
    if (word == "EEA") return engine::DebugGeography::EEA;
    if (word == "NotEEA") return engine::DebugGeography::NotEEA;
    return engine::DebugGeography::Disabled;
}

}  // namespace

void GDPRScript::inspect(engine::Inspector<GDPRScript>& t) {
    using G = GDPRScript;
    t.field("nextSceneName", &G::nextSceneName)
        .field("isGdprRequired", &G::isGdprRequired)
        .field("debugGeography", &G::debugGeography)
        .field("testDeviceIds", &G::testDeviceIds)
        .op("LoadConsentForm", &G::LoadConsentForm)
        .op("LoadNextScene", &G::LoadNextScene);
}

void GDPRScript::start() {
    engine::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings.geography = geographyOf(debugGeography);
    request.debugSettings.testDeviceHashedIds = testDeviceIds;
    // Each callback in the chain captures a handle, so an answer that arrives after this component
    // is gone is dropped.
    engine::Handle<GDPRScript> self(this);
    client().requestConsentInfoUpdate(request, [self](std::optional<engine::FormError> error) {
        if (GDPRScript* me = self.get()) me->OnConsentInfoUpdated(error);
    });
}

void GDPRScript::OnConsentInfoUpdated(std::optional<engine::FormError> error) {
    if (error) {
        engine::Log::error("Consent Info Update Error: " + error->message);
        startRoutine(LoadNextScene(kGoOn));
        return;
    }
    // Consent applies in the region whether or not it has been answered yet.
    const engine::ConsentStatus status = client().consentStatus();
    isGdprRequired =
        status == engine::ConsentStatus::Required || status == engine::ConsentStatus::Obtained;
    // The status alone does not settle it, as the stored answer counts too. Obtained with 1 stored
    // goes straight on, while Obtained with nothing stored still asks for the form.
    if (isGdprRequired && engine::Prefs::getInt(ConsentGivenKey, 0) != 1) {
        if (client().isConsentFormAvailable()) {
            LoadConsentForm();
        } else {
            engine::Log::warning("Consent form not available. Proceeding...");
            startRoutine(LoadNextScene(kAfterTrouble));
        }
        return;
    }
    engine::Log::info(isGdprRequired ? "Consent already given. Proceeding..."
                                     : "GDPR not required. Proceeding...");
    startRoutine(LoadNextScene(kGoOn));
}

void GDPRScript::LoadConsentForm() {
    engine::Handle<GDPRScript> self(this);
    client().loadForm(
        [self](std::shared_ptr<engine::ConsentForm> form, std::optional<engine::FormError> error) {
            if (GDPRScript* me = self.get()) me->OnLoadConsentForm(std::move(form), error);
        });
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                                   std::optional<engine::FormError> error) {
    // A null form counts as a failure even when no error came with it; the log then reads "no
    // form".
    if (error || !form) {
        engine::Log::error("Consent Form Load Error: " +
                           (error ? error->message : std::string("no form")));
        startRoutine(LoadNextScene(kAfterTrouble));
        return;
    }
    // Moved into the member so that this component still holds the form after the callback
    // returns, while it is on screen.
    consentForm = std::move(form);
    engine::Handle<GDPRScript> self(this);
    consentForm->show([self](std::optional<engine::FormError> shown) {
        if (GDPRScript* me = self.get()) me->OnShowForm(shown);
    });
}

void GDPRScript::OnShowForm(std::optional<engine::FormError> error) {
    if (error) {
        engine::Log::error("Consent Form Show Error: " + error->message);
        startRoutine(LoadNextScene(kAfterTrouble));
        return;
    }
    engine::Prefs::setInt(ConsentGivenKey, 1);
    // Written out before the scene change is scheduled, so the answer does not depend on a later
    // save.
    engine::Prefs::save();
    engine::Log::info("Consent given. Proceeding...");
    startRoutine(LoadNextScene(kGoOn));
}

engine::Routine GDPRScript::LoadNextScene(float delay) {
    // Real time keeps this wait running even at a time scale of 0. The scene name is read only
    // afterwards, so a change made during the wait takes effect.
    co_await engine::wait::realSeconds(delay);
    if (nextSceneName.empty()) co_return;
    engine::SceneManager::loadScene(nextSceneName);
}

}  // namespace game
