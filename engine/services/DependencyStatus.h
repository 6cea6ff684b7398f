#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the outside services' dependency check found on the device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

// "Available", "UnavailableMissing", ...
std::string_view dependencyStatusName(DependencyStatus status);
// The status of a driver word: "available", "missing", "disabled", "invalid", "permission",
// "updaterequired", "updating", "other"; nothing for another word.
std::optional<DependencyStatus> dependencyStatusFromWord(std::string_view word);

}  // namespace engine
