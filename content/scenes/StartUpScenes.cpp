#include "content/scenes/StartUpScenes.h"

#include <fmt/format.h>

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "content/scenes/LoadingLook.h"
#include "content/services/Services.h"
#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "game/ads/Adsinitilizer.h"
#include "game/scenes/Loading.h"
#include "game/scenes/Menuloadingscreen.h"
#include "game/scenes/Splash.h"
#include "game/scenes/SplashPanel.h"
#include "game/scenes/loadlevelselection.h"
#include "game/services/GDPRScript.h"
#include "game/services/PrivacyPolicey.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kSpinnerSpeed = -240.0f;

// A scene's canvas, dressed as a loading screen.
GameObject& screenCanvas(engine::Engine& e, const std::string& name) {
    GameObject& canvas = makeCanvas(e, name);
    loading::dress(e, canvas);
    return canvas;
}

GameObject& group(engine::Engine& e, GameObject& parent, const std::string& name) {
    GameObject& go = e.createObject(name, &parent);
    go.addComponent<engine::RectTransform>().stretch();
    return go;
}

const char* kSplashNotice =
    "Propwash keeps your progress on this device. To show advertising and to learn how the "
    "game is played it uses outside services, which may collect data about your device.\n\n"
    "The privacy policy can be read from the menu at any time.";

const char* kPrivacyNotice =
    "By playing Propwash you accept its privacy policy and terms of use.\n\n"
    "Accept them and take a welcome gift: one free spin of the lucky wheel and one lottery "
    "ticket.";

// The privacy panel and loading indicator that PrivacyPolicey and Loading share.
struct PrivacyParts {
    GameObject* panel = nullptr;
    engine::Button* accept = nullptr;
    GameObject* loading = nullptr;
    engine::Slider* bar = nullptr;
    engine::Text* text = nullptr;
};

PrivacyParts privacyParts(engine::Engine& e, GameObject& canvas) {
    PrivacyParts parts;
    GameObject& indicator = group(e, canvas, "Loading");
    loading::spinner(e, indicator, "Spinner", {0, -40}, 150, kSpinnerSpeed);
    parts.bar = &loading::bar(e, indicator, "LoadingBar", {0, -200}, 900);
    parts.text = &loading::status(e, indicator, "LoadingText", {0, -270}, "LOADING...");
    indicator.setActive(false);
    parts.loading = &indicator;

    GameObject& win = loading::notice(e, canvas, "PrivacyPanel", "WELCOME, PILOT!", kPrivacyNotice,
                                      {1100, 580}, 250);
    GameObject& gift =
        hud::panel(e, win, "Gift", {0.5f, 0.0f}, {0, 190}, {780, 70}, colors::kGlassLight);
    hud::image(e, gift, "Icon", {0.0f, 0.5f}, {14, 0}, {48, 48}, "star", colors::kGold)
        .raycastTarget = false;
    hud::label(e, gift, "Text", kCentre, {30, 0}, {700, 60}, "1 FREE SPIN  +  1 LOTTERY TICKET", 30,
               true, colors::kGold);
    parts.accept = &hud::button(e, win, "AcceptButton", {0.5f, 0.0f}, {0, 70}, {420, 100}, "ACCEPT",
                                colors::kGo, "check");
    parts.panel = win.parent();
    makeNavigable(*parts.panel);
    parts.panel->setActive(false);
    return parts;
}

// The development settings of the consent request: {"debugGeography": "EEA" | "NotEEA" |
// "Disabled", "testDeviceIds": ["..."]}.
void readConsentDebug(engine::Engine& e, game::GDPRScript& gdpr) {
    constexpr std::string_view kAsset = "ConsentDebug";
    if (!e.assets().exists(kAsset)) return;
    const nlohmann::json& doc = e.assets().json(kAsset);
    auto fail = [&](const std::string& what) {
        throw engine::EngineError(fmt::format("asset '{}': {}", kAsset, what));
    };
    if (!doc.is_object()) fail("expected an object");
    for (const auto& [key, value] : doc.items()) {
        if (key == "debugGeography") {
            if (!value.is_string() || (value != "EEA" && value != "NotEEA" && value != "Disabled"))
                fail("debugGeography: expected \"EEA\", \"NotEEA\" or \"Disabled\"");
            gdpr.debugGeography = value.get<std::string>();
        } else if (key == "testDeviceIds") {
            if (!value.is_array()) fail("testDeviceIds: expected a list of identifiers");
            gdpr.testDeviceIds.clear();
            for (const auto& id : value) {
                if (!id.is_string()) fail("testDeviceIds: expected a list of identifiers");
                gdpr.testDeviceIds.push_back(id.get<std::string>());
            }
        } else {
            fail(key + ": unknown key");
        }
    }
}

}  // namespace

void buildSplashScene(engine::Engine& e) {
    ensureServices(e);
    GameObject& canvas = screenCanvas(e, "Splash");
    loading::title(e, canvas, 320, 1.2f);

    GameObject& screen = group(e, canvas, "LoadingScreen");
    loading::spinner(e, screen, "Spinner", {0, -120}, 150, kSpinnerSpeed);
    loading::status(e, screen, "LoadingText", {0, -260}, "LOADING...");
    loading::planeGlyph(e, screen, "Plane", {0.0f, 0.5f}, {-160, -360})
        .addComponent<game::loadlevelselection>();
    screen.addComponent<game::SplashPanel>();
    screen.setActive(false);

    GameObject& win = loading::notice(e, canvas, "PrivacyNotice", "PRIVACY NOTICE", kSplashNotice,
                                      {1100, 520}, 150);
    engine::Button& ok =
        hud::button(e, win, "OkButton", {0.5f, 0.0f}, {0, 60}, {360, 100}, "OK", colors::kGo);
    GameObject& notice = *win.parent();
    makeNavigable(notice);
    notice.setActive(false);

    auto& splash = canvas.addComponent<game::Splash>();
    splash.PrivacypolicyPanel = notice;
    splash.LoadingScreen = screen;
    bindClick(ok, splash, "OK");
}

void buildAdsInitScene(engine::Engine& e) {
    ensureServices(e);
    GameObject& canvas = screenCanvas(e, "Adsinitilizing");
    loading::title(e, canvas, 320);
    loading::spinner(e, canvas, "Spinner", {0, -60}, 150, kSpinnerSpeed);
    loading::status(e, canvas, "Status", {0, -220}, "GETTING READY...");
    canvas.addComponent<game::Adsinitilizer>();
    canvas.addComponent<game::Menuloadingscreen>();
}

void buildConsentScene(engine::Engine& e) {
    ensureServices(e);
    GameObject& canvas = screenCanvas(e, "Consent");
    loading::title(e, canvas, 320);
    loading::spinner(e, canvas, "Spinner", {0, -60}, 150, kSpinnerSpeed);
    loading::status(e, canvas, "Status", {0, -220}, "CHECKING YOUR PRIVACY CHOICES...");
    auto& gdpr = canvas.addComponent<game::GDPRScript>();
    gdpr.nextSceneName = "PrivacyLoading";
    readConsentDebug(e, gdpr);
}

void buildPrivacyLoadingScene(engine::Engine& e) {
    ensureServices(e);
    GameObject& canvas = screenCanvas(e, "PrivacyLoading");
    loading::title(e, canvas, 320);
    const PrivacyParts parts = privacyParts(e, canvas);
    auto& privacy = canvas.addComponent<game::PrivacyPolicey>();
    privacy.privacyPanel = *parts.panel;
    privacy.loadinggs = *parts.loading;
    privacy.imgLoading = *parts.bar;
    privacy.txtLoading = *parts.text;
    bindClick(*parts.accept, privacy, "privacyOk");
}

void buildMenuLoadingScene(engine::Engine& e) {
    ensureServices(e);
    GameObject& canvas = screenCanvas(e, "MenuLoading");
    loading::title(e, canvas, 320);
    const PrivacyParts parts = privacyParts(e, canvas);
    auto& screen = canvas.addComponent<game::Loading>();
    screen.privacyPanel = *parts.panel;
    screen.loadinggs = *parts.loading;
    screen.imgLoading = *parts.bar;
    screen.txtLoading = *parts.text;
    bindClick(*parts.accept, screen, "privacyOk");
}

}  // namespace content
