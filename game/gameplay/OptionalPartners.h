#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

// Partners of the gameplay flow that later parts of the game bring and that are not built yet:
// the ad service and the review controller. Each will publish itself here
// under its class name when it is created. The gameplay code looks a partner up and skips the
// step when it is absent, as it does for every optional partner; a present one is reached
// through its inspection table: its operations by name, its object fields by name. A partner is
// held by a weak handle, so it reads as absent once its object is gone.
class OptionalPartners {
  public:
    // Publishes `partner` under `name`, replacing an earlier one of that name.
    static void publish(std::string_view name, engine::Behaviour& partner);
    // The live partner of that name, or null.
    static engine::Behaviour* find(std::string_view name);
    // Calls the partner's operation that takes no arguments (a routine operation is started).
    // False, and nothing happens, when the partner is absent.
    static bool call(std::string_view name, std::string_view operation);
    // Activates or deactivates the object held in the partner's object field `field`. False,
    // and nothing happens, when the partner is absent.
    static bool setObjectActive(std::string_view name, std::string_view field, bool active);
    // Forgets every partner (tests).
    static void clear();
};

namespace partners {

inline constexpr std::string_view kAdService = "AdsManager";
inline constexpr std::string_view kReviewController = "ReviewController";

// Asks the ad service for an interstitial advertisement, when the service exists.
inline void showInterstitial() {
    OptionalPartners::call(kAdService, "ShowInterstialAds");
}

// Asks the ad service for the adaptive banner at the top of the screen, when it exists.
inline void requestTopBanner() {
    OptionalPartners::call(kAdService, "TopAdeptiveBanner");
}

// Asks the ad service for a rewarded video; false when there is no ad service to show one.
inline bool showRewardedVideo() {
    return OptionalPartners::call(kAdService, "ShowRewardedAds");
}

// Starts the review controller's review request routine, when the controller exists.
inline void startReviewRequest() {
    OptionalPartners::call(kReviewController, "RequestReviewCoroutine");
}

}  // namespace partners

}  // namespace game
