#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/services/Consent.h"
#include "engine/services/ConsentForm.h"

namespace game {

// The consent screen. When it starts it asks the consent client whether consent is required
// (with the development settings `debugGeography` and `testDeviceIds`) and, where it is and
// has not been answered on this device ("ConsentGiven" = 1), loads and shows the client's
// consent form; then, or after any error, it loads `nextSceneName` after a wait of real time
// (0.1 s, or 4 s after an error or when no form is available). The game never blocks on
// consent; an empty `nextSceneName` leaves the player here.
class GDPRScript : public engine::Script<GDPRScript> {
  public:
    static constexpr std::string_view typeName = "GDPRScript";
    static void inspect(engine::Inspector<GDPRScript>& t);

    static constexpr const char* ConsentGivenKey = "ConsentGiven";

    std::string nextSceneName;  // (scene)
    bool isGdprRequired = false;
    std::shared_ptr<engine::ConsentForm> consentForm;  // the loaded form
    // Development settings (scene, from the settings asset): the region the client pretends a
    // test device is in ("EEA", "NotEEA" or "Disabled") and the test devices' identifiers.
    std::string debugGeography = "Disabled";
    std::vector<std::string> testDeviceIds;

    void start() override;
    void OnConsentInfoUpdated(std::optional<engine::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                           std::optional<engine::FormError> error);
    void OnShowForm(std::optional<engine::FormError> error);
    // Waits `delay` seconds of real time, then loads `nextSceneName` (if set).
    engine::Routine LoadNextScene(float delay);
};

}  // namespace game
