#include <gtest/gtest.h>

#include <string>

#include "../scenes/SceneRig.h"
#include "engine/services/CrashReporting.h"
#include "engine/services/CrashReportsClient.h"
#include "engine/services/RemoteValuesClient.h"
#include "engine/services/ServicesApp.h"
#include "game/services/FirebaseInitializer.h"
#include "game/services/RemoteConfig.h"
#include "game/services/fireBaseSetup.h"

using namespace engine;
using namespace game;
using scenetest::SceneRig;

namespace {

// The run's initializer and the menu's remote-values object (with fireBaseSetup off and the
// crash reporting off, as the scene holds them), the service's values set as `prepare` says.
struct RemoteRig {
    SceneRig rig;
    explicit RemoteRig(const std::function<void(Engine&)>& prepare = {})
        : rig([&](Engine& e) {
              if (prepare) prepare(e);
              e.createObject("FirebaseInitializer").addComponent<FirebaseInitializer>();
              GameObject& go = e.createObject("RemoteConfig");
              go.addComponent<RemoteConfig>();
              go.addComponent<fireBaseSetup>().setEnabled(false);
              go.addComponent<CrashReporting>().setEnabled(false);
          }) {
        rig.run(0.2);
    }
    RemoteValuesClient& client() { return RemoteValuesClient::of(rig.engine); }
    // Counts the log lines holding `text`.
    int count(const std::string& text) {
        int n = 0;
        for (const auto& line : rig.engine.log().lines())
            n += line.text.find(text) != std::string::npos;
        return n;
    }
};

TEST(RemoteConfigStart, TheValuesAreFetchedActivatedAndReadByKey) {
    RemoteRig r([](Engine& e) { RemoteValuesClient::of(e).setServerValue("show_banner", true); });
    EXPECT_EQ(FirebaseInitializer::instance->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(RemoteConfig::instance->isFirebaseInitialized);
    EXPECT_TRUE(r.rig.logged("RemoteConfig configured and ready!"));
    EXPECT_TRUE(CrashReportsClient::of(r.rig.engine).reportUncaughtExceptionsAsFatal);
    EXPECT_FALSE(r.client().getBoolean("show_banner")) << "the defaults are empty";

    FirebaseInitializer::instance->FetchFireBase();
    r.rig.run(1.0);
    EXPECT_TRUE(r.rig.logged("Fetching data..."));
    EXPECT_TRUE(r.rig.logged("Fetch completed successfully!"));
    EXPECT_TRUE(r.rig.logged("Remote data loaded and ready (last fetch time 2027-01-04 09:00:"));
    EXPECT_TRUE(r.client().getBoolean("show_banner"));
    RemoteConfig::instance->GetCondition();
    EXPECT_TRUE(r.rig.logged("show_banner: True"));
    EXPECT_TRUE(r.rig.logged("Show Ads"));
}

TEST(RemoteConfigStart, OfflineTheFetchFailsAndEveryFlagStaysFalse) {
    RemoteRig r([](Engine& e) {
        e.device().reachability = NetworkReachability::NotReachable;
        RemoteValuesClient::of(e).setServerValue("show_banner", true);
    });
    RemoteConfig::instance->FetchDataAsync();
    r.rig.run(1.0);
    EXPECT_TRUE(r.rig.logged("Fetch encountered an error."));
    EXPECT_TRUE(r.rig.logged("Fetch failed for unknown reason"));
    EXPECT_FALSE(r.client().getBoolean("show_banner"));
    RemoteConfig::instance->GetCondition();
    EXPECT_TRUE(r.rig.logged("Not Show Ads"));
}

TEST(RemoteConfigStart, ASecondFetchWithinTheThrottlingWindowLogsWhenItEnds) {
    RemoteRig r([](Engine& e) { RemoteValuesClient::of(e).setQuota(1, 3600.0); });
    FirebaseInitializer::instance->FetchFireBase();  // the privacy screen's
    r.rig.run(1.0);
    RemoteConfig::instance->FetchDataAsync();  // the menu's
    r.rig.run(1.0);
    EXPECT_EQ(r.count("Fetch completed successfully!"), 1);
    EXPECT_EQ(r.count("Fetch encountered an error."), 1);
    EXPECT_TRUE(r.rig.logged("Fetch throttled until 2027-01-04 10:00:"));
}

TEST(RemoteConfigStart, PushedValuesAreLoggedAndActivated) {
    RemoteRig r;
    r.client().pushUpdate({{"Exit_Panel", true}, {"Spin_Back_Button", true}});
    r.rig.run(0.3);
    EXPECT_TRUE(
        r.rig.logged("Auto-fetch has received a new config. Updated keys: Exit_Panel, "
                     "Spin_Back_Button"));
    EXPECT_TRUE(r.client().getBoolean("Exit_Panel"));
    r.client().pushError("the stream was closed");
    r.rig.run(0.3);
    EXPECT_TRUE(r.rig.logged("Error occurred while listening: the stream was closed"));
}

TEST(RemoteConfigStart, FailedDependenciesAreLoggedAndTheGamePlaysOnWithFalseFlags) {
    RemoteRig r([](Engine& e) {
        ServicesApp::of(e).nextStatus = DependencyStatus::UnavailableMissing;
        RemoteValuesClient::of(e).setServerValue("show_banner", true);
    });
    EXPECT_EQ(r.count("Could not resolve all service dependencies: UnavailableMissing"), 2);
    EXPECT_FALSE(RemoteConfig::instance->isFirebaseInitialized);
    EXPECT_FALSE(r.rig.engine.find("RemoteConfig")->getComponent<fireBaseSetup>()->enabled());
    FirebaseInitializer::instance->FetchFireBase();
    r.rig.run(1.0);
    EXPECT_TRUE(r.rig.logged("Fetch encountered an error."));
    EXPECT_FALSE(r.client().getBoolean("show_banner"));
}

TEST(RemoteConfigStart, TheSetupSwitchesCrashReportingOnThreeSecondsLater) {
    RemoteRig r;
    GameObject& go = *r.rig.engine.find("RemoteConfig");
    EXPECT_TRUE(go.getComponent<fireBaseSetup>()->enabled());
    r.rig.run(0.1);
    EXPECT_TRUE(go.getComponent<fireBaseSetup>()->hasApp());
    EXPECT_FALSE(go.getComponent<CrashReporting>()->enabled());
    r.rig.run(3.0);
    EXPECT_TRUE(go.getComponent<CrashReporting>()->enabled());
    EXPECT_TRUE(CrashReportsClient::of(r.rig.engine).collecting);
}

}  // namespace
