#pragma once

#include "engine/core/Engine.h"

namespace content {

// The scenes of the start-up chain and the menus' loading scene. Each is drawn from its first
// frame (an opaque backdrop in the loading look), names its objects after the scene's canvas,
// and works with the mouse, the keyboard (Enter presses the focused or only button) and a
// controller (A).

// "Splash" (position 0): the run's services are created, then the splash "Splash" with the
// privacy notice "Splash/PrivacyNotice" (its button "Splash/PrivacyNotice/Window/OkButton";
// `Splash`) shown until accepted once, and the loading screen "Splash/LoadingScreen"
// (`SplashPanel`: 2 s, then position 1) with its spinner and a plane crossing it
// (`loadlevelselection`).
void buildSplashScene(engine::Engine& e);

// "Adsinitilizing" (position 1): "Adsinitilizing" with its `Adsinitilizer` (2 s, then position
// 2) and `Menuloadingscreen`; the ad service starts here once it exists.
void buildAdsInitScene(engine::Engine& e);

// "GDPR Scene" (position 2): "Consent" with its `GDPRScript` (going on to "PrivacyLoading";
// the debug geography and test device identifiers come from the asset "ConsentDebug"). The
// consent client draws its form, where one is shown, as "ConsentForm".
void buildConsentScene(engine::Engine& e);

// "PrivacyLoading" (position 3): "PrivacyLoading" with its `PrivacyPolicey`: the notice
// "PrivacyLoading/PrivacyPanel" (button "PrivacyLoading/PrivacyPanel/Window/AcceptButton")
// and the loading indicator "PrivacyLoading/Loading" with its bar "LoadingBar"; then "menu".
void buildPrivacyLoadingScene(engine::Engine& e);

// "MenuLoading": "MenuLoading" with its `Loading`: the same notice ("MenuLoading/PrivacyPanel",
// shown until "privacyPanel" is 1) and indicator ("MenuLoading/Loading"), then "menu".
void buildMenuLoadingScene(engine::Engine& e);

}  // namespace content
