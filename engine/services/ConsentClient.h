#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/Consent.h"
#include "engine/services/ServiceDeliveries.h"

namespace engine {

class ConsentForm;

// The simulated consent-management client. Asked to update the consent information, it decides
// whether the device is in a region where consent is required (the European Economic Area or
// the United Kingdom): the request's debug geography for a listed test device, else the region
// a test or the driver set, else the country of the device's locale. Consent is then required
// until the player has answered the client's form, which the client draws in the game's window
// (above every other interface) and which keeps the answer on the device (consent.json in the
// data folder). Answers come on the main thread after a latency of real time. Tests and the
// driver can make the update, the form's loading or its showing fail, or the form unavailable.
class ConsentClient : public EngineModule {
  public:
    static constexpr double kUpdateSeconds = 0.3;
    static constexpr double kLoadSeconds = 0.2;
    static constexpr std::string_view kAnswerFile = "consent.json";
    // This device's identifier as the client reports it for debug settings.
    static constexpr std::string_view kDefaultDeviceId = "PROPWASH-DESKTOP";

    static ConsentClient& of(Engine& engine);
    explicit ConsentClient(Engine& engine);

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  std::function<void(std::optional<FormError>)> done);
    ConsentStatus consentStatus() const { return status_; }
    bool isConsentFormAvailable() const;
    void loadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done);
    // Whether ads may be requested: consent was answered, or is not required.
    bool canRequestAds() const;
    // The player's answer, kept on the device (the ad service reads it).
    ConsentAnswer answer() const { return answer_; }
    bool consentGiven() const { return answer_ == ConsentAnswer::Consented; }

    // --- outcomes tests and the driver set -----------------------------------------------
    std::optional<std::string> updateError;
    std::optional<std::string> loadError;
    std::optional<std::string> showError;
    bool formAvailable = true;
    std::optional<bool> inRegion;  // set: the device is (true) or is not in a consent region
    std::string deviceId{kDefaultDeviceId};
    // Forgets the player's answer, as clearing the app's data would.
    void reset();

    // --- what it was asked -----------------------------------------------------------------
    const std::vector<std::string>& requests() const { return requests_; }
    int formsShown() const { return formsShown_; }
    // The form on screen, if any.
    ConsentForm* formOnScreen() const { return onScreen_.get(); }

    void afterFixedSteps() override;

  private:
    friend class ConsentForm;
    bool regionRequiresConsent(const ConsentRequestParameters& parameters) const;
    void answered(ConsentAnswer answer);
    void saveAnswer() const;
    void loadAnswer();
    Engine& engine_;
    ServiceDeliveries deliveries_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool required_ = false;
    ConsentAnswer answer_ = ConsentAnswer::None;
    std::vector<std::string> requests_;
    int formsShown_ = 0;
    std::shared_ptr<ConsentForm> onScreen_;
};

}  // namespace engine
