/*
 * Simulates the consent flow: an update decides whether the region needs consent and sets the
 * status, a load hands out a form, and answered() records the player's choice and saves it.
 * Updates and loads queue their callbacks, which run from afterFixedSteps() once their delay has
 * passed. The saved answer is read on construction, but the status stays Unknown until an update
 * succeeds.
 */
#include "engine/services/ConsentClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/ConsentForm.h"

namespace engine {

namespace {

// Where consent is asked for: the European Economic Area and the United Kingdom.
constexpr std::string_view kConsentRegions[] = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB"};

// "de-DE" -> "DE"; empty without a country.
std::string countryOf(const std::string& locale) {
    // Searching from the end skips a script part: "zh-Hant-TW" gives "TW". A bare "de" gives an
    // empty country, which matches no region.
    const auto dash = locale.find_last_of("-_");
    if (dash == std::string::npos) return {};
    std::string country = locale.substr(dash + 1);
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF.
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

}  // namespace

// The first call creates the module, which also reads the saved answer from the data folder.
ConsentClient& ConsentClient::of(Engine& engine) {
    if (auto* c = engine.module<ConsentClient>()) return *c;
    return static_cast<ConsentClient&>(engine.addModule(std::make_unique<ConsentClient>(engine)));
}

ConsentClient::ConsentClient(Engine& engine) : engine_(engine) {
    loadAnswer();
}

bool ConsentClient::regionRequiresConsent(const ConsentRequestParameters& parameters) const {
    const ConsentDebugSettings& debug = parameters.debugSettings;
    const bool testDevice =
        std::find(debug.testDeviceHashedIds.begin(), debug.testDeviceHashedIds.end(), deviceId) !=
        debug.testDeviceHashedIds.end();
    if (testDevice && debug.geography != DebugGeography::Disabled)
        return debug.geography == DebugGeography::EEA;
    // Tests whether a value is set, not whether it is true, so an explicit false also overrules
    // the locale.
    if (inRegion) return *inRegion;
    const std::string country = countryOf(engine_.device().locale);
    return std::find(std::begin(kConsentRegions), std::end(kConsentRegions), country) !=
           std::end(kConsentRegions);
}

void ConsentClient::requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                             std::function<void(std::optional<FormError>)> done) {
    requests_.push_back(fmt::format(
        "update underAge={} debugGeography={} testDevices={}", parameters.tagForUnderAgeOfConsent,
        parameters.debugSettings.geography == DebugGeography::EEA      ? "EEA"
        : parameters.debugSettings.geography == DebugGeography::NotEEA ? "NotEEA"
                                                                       : "Disabled",
        parameters.debugSettings.testDeviceHashedIds.size()));
    // The region and the error are fixed at the time of the call, so changing inRegion or
    // updateError while the request waits affects only later requests. The player's answer is read
    // on delivery instead, so one given in the meantime counts.
    const bool required = regionRequiresConsent(parameters);
    const std::optional<std::string> error = updateError;
    deliveries_.post(engine_.clock().unscaledTime() + kUpdateSeconds,
                     [this, required, error, done = std::move(done)] {
                         if (error) {
                             // A failed update leaves the status and required_ as the last
                             // successful one set them.
                             if (done) done(FormError{1, *error});
                             return;
                         }
                         required_ = required;
                         // Obtained means answered, not agreed: in a consent region a saved
                         // "declined" gives Obtained too.
                         status_ = !required                        ? ConsentStatus::NotRequired
                                   : answer_ != ConsentAnswer::None ? ConsentStatus::Obtained
                                                                    : ConsentStatus::Required;
                         // Called after the state is set, so the callback can already ask
                         // canRequestAds() or load a form.
                         if (done) done(std::nullopt);
                     });
}

bool ConsentClient::isConsentFormAvailable() const {
    // False before the first successful update, as required_ starts false. It can stay true after
    // an answer, so the form can be offered again.
    return formAvailable && required_;
}

void ConsentClient::loadForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
    requests_.push_back("loadForm");
    // An unavailable form takes precedence over loadError, and both are judged at the call, not on
    // delivery.
    const std::optional<std::string> error =
        !formAvailable ? std::optional<std::string>("no form is available") : loadError;
    deliveries_.post(engine_.clock().unscaledTime() + kLoadSeconds,
                     [this, error, done = std::move(done)] {
                         if (!done) return;
                         if (error) {
                             done(nullptr, FormError{2, *error});
                             return;
                         }
                         done(std::make_shared<ConsentForm>(engine_, *this), std::nullopt);
                     });
}

bool ConsentClient::canRequestAds() const {
    // A player who declined passes as well; consentGiven() tells the two answers apart.
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void ConsentClient::reset() {
    answer_ = ConsentAnswer::None;
    status_ = ConsentStatus::Unknown;
    required_ = false;
    // Overwrites the file with "none"; otherwise the next start would load the old answer again.
    saveAnswer();
}

void ConsentClient::answered(ConsentAnswer answer) {
    answer_ = answer;
    // Where consent is not required the answer is still kept, but the status does not change.
    if (required_) status_ = ConsentStatus::Obtained;
    saveAnswer();
}

void ConsentClient::saveAnswer() const {
    if (engine_.dataDir().empty()) return;
    const std::filesystem::path file = engine_.dataDir() / kAnswerFile;
    const char* word = answer_ == ConsentAnswer::Consented  ? "consented"
                       : answer_ == ConsentAnswer::Declined ? "declined"
                                                            : "none";
    // Truncating replaces the previous answer, so the file holds a single JSON object that
    // loadAnswer() can parse.
    std::ofstream out(file, std::ios::trunc);
    out << nlohmann::json{{"answer", word}}.dump() << '\n';
    if (!out)
        engine_.log().write(
            LogLevel::Warning,
            fmt::format("consent: the answer could not be kept in {}", file.string()));
}

void ConsentClient::loadAnswer() {
    if (engine_.dataDir().empty()) return;
    const std::filesystem::path file = engine_.dataDir() / kAnswerFile;
    // No file simply means no answer yet, so it returns without the warning that a damaged file
    // gets.
    if (!std::filesystem::exists(file)) return;
    try {
        std::ifstream in(file);
        // Malformed JSON, a missing key or a value that is not a string throws here, before
        // answer_ is touched.
        const std::string word = nlohmann::json::parse(in).at("answer").get<std::string>();
        // Any other word, "none" included, leaves answer_ at its initial None.
        if (word == "consented") answer_ = ConsentAnswer::Consented;
        if (word == "declined") answer_ = ConsentAnswer::Declined;
    } catch (const std::exception& e) {
        // The client's own record; unreadable, the question is asked again.
        engine_.log().write(LogLevel::Warning,
                            fmt::format("consent: {} cannot be read ({}); consent will be asked "
                                        "again",
                                        file.string(), e.what()));
    }
}

void ConsentClient::afterFixedSteps() {
    // Uses the same unscaled clock that the due times were computed from; the two must stay on one
    // clock for the delays to hold.
    deliveries_.deliverDue(engine_.clock().unscaledTime());
}

}  // namespace engine
