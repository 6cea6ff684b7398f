#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../scenes/SceneRig.h"
#include "engine/services/ConsentClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Widgets.h"
#include "game/services/GDPRScript.h"

using namespace engine;
using namespace game;
using scenetest::SceneRig;

namespace {

// The consent screen in a scene of its own, going on to "Next"; `prepare` sets the consent
// client's outcomes and the store before the screen starts.
struct ConsentRig {
    SceneRig rig;
    explicit ConsentRig(const std::function<void(ConsentClient&, Engine&)>& prepare,
                        const std::string& next = "Next")
        : rig(
              [&](Engine& e) {
                  prepare(ConsentClient::of(e), e);
                  auto& gdpr = e.createObject("GDPR").addComponent<GDPRScript>();
                  gdpr.nextSceneName = next;
              },
              {"Next"}) {}
    ConsentClient& client() { return ConsentClient::of(rig.engine); }
};

TEST(ConsentScreen, FirstRunInAConsentRegionShowsTheFormAndRemembersTheAnswer) {
    ConsentRig r([](ConsentClient& c, Engine&) { c.inRegion = true; });
    r.rig.run(1.0);
    ASSERT_NE(r.rig.engine.find("ConsentForm/Dialog/DoNotConsent"), nullptr);
    EXPECT_EQ(r.rig.scene(), "Start");
    r.rig.run(10.0);
    EXPECT_EQ(r.rig.scene(), "Start") << "the form waits for the player";
    r.rig.engine.find("ConsentForm/Dialog/DoNotConsent")->getComponent<Button>()->press();
    EXPECT_EQ(r.rig.engine.store().getInt(GDPRScript::ConsentGivenKey), 1);
    EXPECT_TRUE(r.rig.logged("Consent given. Proceeding..."));
    r.rig.run(0.2);
    EXPECT_EQ(r.rig.scene(), "Next");
    EXPECT_EQ(r.client().formsShown(), 1);
}

// Every way through the screen but the form: what it logs and how long it waits (real time,
// so a paused game does not hold it).
TEST(ConsentScreen, GoesOnAfterItsWaitWhateverTheClientAnswers) {
    struct Case {
        const char* name;
        std::function<void(ConsentClient&, Engine&)> prepare;
        const char* logged;
        double wait;
    };
    const Case cases[] = {
        {"not required", [](ConsentClient& c, Engine&) { c.inRegion = false; },
         "GDPR not required. Proceeding...", 0.1},
        {"answered before",
         [](ConsentClient& c, Engine& e) {
             c.inRegion = true;
             e.store().setInt("ConsentGiven", 1);
         },
         "Consent already given. Proceeding...", 0.1},
        {"update error", [](ConsentClient& c, Engine&) { c.updateError = "timeout"; },
         "Consent Info Update Error: timeout", 0.1},
        {"no form",
         [](ConsentClient& c, Engine&) {
             c.inRegion = true;
             c.formAvailable = false;
         },
         "Consent form not available. Proceeding...", 4.0},
        {"load error",
         [](ConsentClient& c, Engine&) {
             c.inRegion = true;
             c.loadError = "bad form";
         },
         "Consent Form Load Error: bad form", 4.0},
        {"show error",
         [](ConsentClient& c, Engine&) {
             c.inRegion = true;
             c.showError = "no window";
         },
         "Consent Form Show Error: no window", 4.0},
    };
    for (const Case& c : cases) {
        ConsentRig r([&](ConsentClient& client, Engine& e) {
            c.prepare(client, e);
            Time::setTimeScale(0.0f);
        });
        // The screen's wait starts with the line it logs.
        for (int frame = 0; frame < 120 && !r.rig.logged(c.logged); ++frame)
            r.rig.engine.frame(scenetest::kFrame);
        EXPECT_TRUE(r.rig.logged(c.logged)) << c.name;
        r.rig.run(c.wait - 0.05);
        EXPECT_EQ(r.rig.scene(), "Start") << c.name;
        r.rig.run(0.1);
        EXPECT_EQ(r.rig.scene(), "Next") << c.name;
        EXPECT_EQ(r.client().formsShown(), 0) << c.name;
    }
}

TEST(ConsentScreen, WithoutANextSceneTheScreenStays) {
    ConsentRig r([](ConsentClient& c, Engine&) { c.inRegion = false; }, "");
    r.rig.run(5.0);
    EXPECT_EQ(r.rig.scene(), "Start");
}

TEST(ConsentScreen, AsksWithTheDevelopmentSettingsOfTheScene) {
    SceneRig rig([](Engine& e) {
        e.device().locale = "en-US";
        auto& gdpr = e.createObject("GDPR").addComponent<GDPRScript>();
        gdpr.debugGeography = "EEA";
        gdpr.testDeviceIds = {std::string(ConsentClient::kDefaultDeviceId)};
    });
    rig.run(1.0);
    EXPECT_EQ(ConsentClient::of(rig.engine).requests().front(),
              "update underAge=false debugGeography=EEA testDevices=1");
    EXPECT_TRUE(rig.engine.find("GDPR")->getComponent<GDPRScript>()->isGdprRequired);
    EXPECT_NE(rig.engine.find("ConsentForm"), nullptr);
}

}  // namespace
