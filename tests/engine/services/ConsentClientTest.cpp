/*
 * Drives the consent flow from the first request to the stored answer. The client answers through
 * callbacks as frames pass, so the helpers advance the engine past the client's delays before
 * results are read. Whether consent is required comes from the locale, an override or debug
 * settings; a form can then be loaded, shown and answered by pressing its button. Setting one of
 * the client's error fields makes the matching step fail.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/ConsentClient.h"
#include "engine/services/ConsentForm.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Steps at 60 frames a second until the time is covered; the last frame may pass it slightly.
void run(Engine& e, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) e.frame(kFrame);
}

// Asks for the consent information and waits for the answer.
std::optional<FormError> update(Engine& e, const ConsentRequestParameters& parameters = {}) {
    // Starts as an error because an empty value means success; a callback that never comes is then
    // not mistaken for one.
    std::optional<FormError> error{FormError{-1, "no answer"}};
    ConsentClient::of(e).requestConsentInfoUpdate(parameters,
                                                  [&](std::optional<FormError> r) { error = r; });
    // The callback writes to a local variable, so it has to arrive before this function returns.
    // The extra 0.05 s is about three frames.
    run(e, ConsentClient::kUpdateSeconds + 0.05);
    return error;
}

TEST(ConsentClient, ConsentIsRequiredByTheRegionOfTheDevicesLocaleOrAsTold) {
    struct Case {
        const char* locale;
        // When set, it overrides the locale; when empty, the locale decides. A bare language such
        // as en names no region and gives NotRequired.
        std::optional<bool> inRegion;
        ConsentStatus status;
    };
    const Case cases[] = {
        {"de-DE", std::nullopt, ConsentStatus::Required},
        {"en-GB", std::nullopt, ConsentStatus::Required},
        {"en-US", std::nullopt, ConsentStatus::NotRequired},
        {"en", std::nullopt, ConsentStatus::NotRequired},
        {"en-US", true, ConsentStatus::Required},
        {"fr-FR", false, ConsentStatus::NotRequired},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so no status carries over from the one before.
        Engine e;
        e.device().locale = c.locale;
        ConsentClient::of(e).inRegion = c.inRegion;
        EXPECT_FALSE(update(e)) << c.locale;
        EXPECT_EQ(ConsentClient::of(e).consentStatus(), c.status) << c.locale;
        EXPECT_EQ(ConsentClient::of(e).isConsentFormAvailable(),
                  c.status == ConsentStatus::Required);
    }
}

TEST(ConsentClient, TheDebugGeographyHoldsForListedTestDevicesOnly) {
    ConsentRequestParameters eea;
    eea.debugSettings.geography = DebugGeography::EEA;
    // The list names another device at first, so the EEA setting is ignored and en-US decides.
    // Adding this device's own id makes the setting apply, and the recorded request then counts
    // two ids.
    eea.debugSettings.testDeviceHashedIds = {"SOMEONE-ELSE"};
    Engine e;
    e.device().locale = "en-US";
    update(e, eea);
    EXPECT_EQ(ConsentClient::of(e).consentStatus(), ConsentStatus::NotRequired);
    eea.debugSettings.testDeviceHashedIds.push_back(std::string(ConsentClient::kDefaultDeviceId));
    update(e, eea);
    EXPECT_EQ(ConsentClient::of(e).consentStatus(), ConsentStatus::Required);
    EXPECT_EQ(ConsentClient::of(e).requests().back(),
              "update underAge=false debugGeography=EEA testDevices=2");
}

TEST(ConsentClient, TheFormIsDrawnAnsweredAndItsAnswerKeptOnTheDevice) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("propwash-consent-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        EngineOptions o;
        o.dataDir = dir;
        // Lives in an inner scope so that it is destroyed before the second engine opens the same
        // folder.
        Engine e(std::move(o));
        ConsentClient& client = ConsentClient::of(e);
        client.inRegion = true;
        update(e);
        std::shared_ptr<ConsentForm> form;
        client.loadForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> error) {
            EXPECT_FALSE(error);
            form = std::move(f);
        });
        run(e, ConsentClient::kLoadSeconds + 0.05);
        ASSERT_TRUE(form);
        // The outer optional tells whether the callback ran, the inner one whether it brought an
        // error. A single optional could not tell success from silence.
        std::optional<std::optional<FormError>> dismissed;
        form->show([&](std::optional<FormError> error) { dismissed = error; });
        form.reset();  // the client holds the form while it is on screen
        e.frame(kFrame);
        GameObject* yes = e.find("ConsentForm/Dialog/Consent");
        ASSERT_NE(yes, nullptr);
        EXPECT_FALSE(client.canRequestAds());
        yes->getComponent<Button>()->press();
        // Read without another frame: press has run the callback by the time it returns. The
        // form's objects are looked for one frame later, when they must have left the scene.
        ASSERT_TRUE(dismissed);
        EXPECT_FALSE(*dismissed);
        EXPECT_EQ(client.consentStatus(), ConsentStatus::Obtained);
        EXPECT_TRUE(client.consentGiven());
        e.frame(kFrame);
        EXPECT_EQ(e.find("ConsentForm"), nullptr);
        EXPECT_EQ(client.formsShown(), 1);
    }
    EngineOptions o;
    o.dataDir = dir;
    Engine again(std::move(o));
    ConsentClient::of(again).inRegion = true;
    // No form is shown in this run; the status and the answer come from what the first run stored.
    update(again);
    EXPECT_EQ(ConsentClient::of(again).consentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(ConsentClient::of(again).consentGiven());
    std::filesystem::remove_all(dir);
}

TEST(ConsentClient, UpdateLoadAndShowErrorsAreAnsweredAsSet) {
    Engine e;
    ConsentClient& client = ConsentClient::of(e);
    client.inRegion = true;
    client.updateError = "network error";
    const auto updateError = update(e);
    ASSERT_TRUE(updateError);
    EXPECT_EQ(updateError->message, "network error");
    // Cleared and asked again, so that the load below follows a successful update and fails for
    // its own error.
    client.updateError.reset();
    update(e);

    client.loadError = "form not ready";
    std::optional<FormError> loadError;
    client.loadForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> error) {
        EXPECT_FALSE(f);
        loadError = error;
    });
    run(e, 0.3);
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->message, "form not ready");

    client.loadError.reset();
    client.showError = "activity gone";
    std::shared_ptr<ConsentForm> form;
    // This load succeeds, so the error checked below comes from show alone.
    client.loadForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = f; });
    run(e, 0.3);
    std::optional<FormError> showError;
    form->show([&](std::optional<FormError> error) { showError = error; });
    run(e, 0.2);
    ASSERT_TRUE(showError);
    EXPECT_EQ(showError->message, "activity gone");
    EXPECT_EQ(e.find("ConsentForm"), nullptr);
    // A failed show leaves the question open: consent is still required.
    EXPECT_EQ(client.consentStatus(), ConsentStatus::Required);
}

}  // namespace
