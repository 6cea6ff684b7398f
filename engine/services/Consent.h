#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The consent-management client's terms.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
// A development setting: the region the client pretends the device is in, for test devices.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

// The player's answer on the consent form.
enum class ConsentAnswer { None, Consented, Declined };

std::string_view consentStatusName(ConsentStatus status);

}  // namespace engine
