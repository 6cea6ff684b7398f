/*
 * Follows remote values from a fetch through activation to the reader. A fetch needs a successful
 * dependency check first, takes its values from an asset file or from a replacement in the data
 * folder, and answers some frames later; the values become readable after activate. The fixture
 * writes the asset, starts the engine and runs the check, and its helpers advance frames until
 * callbacks have had time to run. Further tests cover being offline, the fetch quota, pushed
 * updates and rejected settings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/RemoteValuesClient.h"
#include "engine/services/ServicesApp.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An engine with a data folder and an asset folder of its own, the service's values in it.
class RemoteValues : public ::testing::Test {
  protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("propwash-remote-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Optional because the engine is built after the folders and the asset file exist, and
    // destroyed before they are removed.
    std::optional<Engine> engine;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets");
        std::filesystem::create_directories(dir / "data");
        // A quota of two fetches in 60 seconds is small enough for a test to use up. The stream is
        // a temporary and closes here, before the engine can read the file.
        std::ofstream(dir / "assets" / "RemoteConfig.json")
            << R"({"values": {"show_banner": true, "Exit_Panel": false},)"
               R"( "fetchesPerWindow": 2, "throttleWindowSeconds": 60})";
        EngineOptions options;
        options.dataDir = dir / "data";
        options.assetRoot = dir / "assets";
        engine.emplace(std::move(options));
        // A fetch faults while the services are unavailable, so the check is made here and given
        // 0.1 s to answer. The callback may be null.
        ServicesApp::of(*engine).checkAndFixDependencies(nullptr);
        run(0.1);
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    RemoteValuesClient& client() { return RemoteValuesClient::of(*engine); }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) engine->frame(kFrame);
    }
    // Fetches with a cache expiration of zero and waits for the answer.
    std::optional<TaskResult> fetch() {
        // Stays empty when no answer comes, which a test can tell apart from a faulted one.
        std::optional<TaskResult> result;
        client().fetch(0.0, [&](TaskResult r) { result = r; });
        // The callback refers to a local variable, so the wait has to outlast the fetch.
        run(RemoteValuesClient::kFetchSeconds + 0.1);
        return result;
    }
    // Runs a few frames after asking, so callers can read the new values straight away.
    void activate() {
        client().activate(nullptr);
        run(0.1);
    }
};

TEST_F(RemoteValues, DefaultsUntilAFetchIsActivatedThenTheServicesValuesByKey) {
    bool registered = false;
    client().setDefaults({{"Exit_Panel", true}}, [&](TaskResult r) { registered = r.completed(); });
    run(0.1);
    EXPECT_TRUE(registered);
    EXPECT_TRUE(client().getBoolean("Exit_Panel"));
    // The asset says true, but nothing has been fetched yet. A key without a default reads as
    // false, and so does an unknown one.
    EXPECT_FALSE(client().getBoolean("show_banner"));
    EXPECT_FALSE(client().getBoolean("never_heard_of"));

    std::optional<TaskResult> result;
    const auto asked = engine->platform().now();
    client().fetch(0.0, [&](TaskResult r) { result = r; });
    EXPECT_EQ(client().info().lastFetchStatus, LastFetchStatus::Pending);
    // Stops 0.05 s short of the delay and then runs 0.1 s more, which places the answer between
    // the two checks.
    run(RemoteValuesClient::kFetchSeconds - 0.05);
    EXPECT_FALSE(result) << "the answer takes its time";
    run(0.1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->completed());
    EXPECT_EQ(client().info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_GT(client().info().fetchTime, asked) << "the fetch time is when the service answered";
    EXPECT_LE(client().info().fetchTime, engine->platform().now());
    EXPECT_FALSE(client().getBoolean("show_banner")) << "fetched values wait for activation";
    activate();
    EXPECT_TRUE(client().getBoolean("show_banner"));
    EXPECT_FALSE(client().getBoolean("Exit_Panel"));  // the service's value over the default
}

TEST_F(RemoteValues, OfflineTheFetchFaultsForAnErrorAndNothingChanges) {
    engine->device().reachability = NetworkReachability::NotReachable;
    const auto result = fetch();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, TaskOutcome::Faulted);
    EXPECT_EQ(client().info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(client().info().lastFetchFailureReason, FetchFailureReason::Error);
    // Activating after a failed fetch must bring in no values.
    activate();
    EXPECT_FALSE(client().getBoolean("show_banner"));
    engine->device().reachability = NetworkReachability::ViaLocalArea;
    // With a quota of 2, counting the offline attempt would make the second of these two fetches
    // fault.
    EXPECT_TRUE(fetch()->completed()) << "an offline fetch does not count against the quota";
    EXPECT_TRUE(fetch()->completed());
}

TEST_F(RemoteValues, FetchesOverTheQuotaAreThrottledUntilTheOldestLeavesTheWindow) {
    const auto first = engine->platform().now();
    ASSERT_TRUE(fetch()->completed());
    ASSERT_TRUE(fetch()->completed());
    const auto third = fetch();
    EXPECT_EQ(third->outcome, TaskOutcome::Faulted);
    EXPECT_EQ(client().info().lastFetchFailureReason, FetchFailureReason::Throttled);
    const auto end = client().info().throttledEndTime;
    // The window ends 60 s after the oldest counted fetch. That one was made shortly after first
    // was read, so the end lies between 60 and 61 s from it.
    EXPECT_GT(end, first + std::chrono::seconds(60));
    EXPECT_LT(end, first + std::chrono::seconds(61));
    // Moves the clock past that end; both earlier fetches have then left the window.
    engine->platform().shiftWallClock(std::chrono::seconds(61));
    EXPECT_TRUE(fetch()->completed());
    // Values fetched within a cache expiration come from the cache without asking the service.
    std::optional<TaskResult> cached;
    client().fetch(3600.0, [&](TaskResult r) { cached = r; });
    run(0.5);
    EXPECT_TRUE(cached->completed());
    // One fetch has been counted since the shift. Had the cached answer counted as well, this
    // would be the third in the window and would be throttled.
    EXPECT_TRUE(fetch()->completed()) << "the cached answer took no part of the quota";
}

TEST_F(RemoteValues, PushedUpdatesNameTheChangedKeysAndAnErrorIsHeardToo) {
    fetch();
    activate();
    std::vector<ConfigUpdate> heard;
    client().addUpdateListener([&](const ConfigUpdate& u) { heard.push_back(u); });
    // show_banner is already true in the active values, so just the new key is reported. Both
    // pushes are made before a frame runs and are heard in the order they were made.
    client().pushUpdate({{"show_banner", true}, {"Spin_Back_Button", true}});
    client().pushError("stream closed");
    run(0.2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].updatedKeys, std::vector<std::string>{"Spin_Back_Button"});
    EXPECT_FALSE(heard[0].error);
    EXPECT_EQ(heard[1].error, "stream closed");
    // A pushed value waits for activation, as a fetched one does.
    EXPECT_FALSE(client().getBoolean("Spin_Back_Button"));
    activate();
    EXPECT_TRUE(client().getBoolean("Spin_Back_Button"));
}

TEST_F(RemoteValues, AFileInTheDataFolderReplacesTheServicesValuesAndABrokenOneIsAnError) {
    // The file replaces the asset's values as a whole and not key by key: show_banner is true in
    // the asset but missing here, so it reads as false.
    std::ofstream(dir / "data" / "remote_config.json") << R"({"values": {"Exit_Panel": true}})";
    fetch();
    activate();
    EXPECT_TRUE(client().getBoolean("Exit_Panel"));
    EXPECT_FALSE(client().getBoolean("show_banner"));

    // A second engine over the same folders, with a log of its own to search.
    Engine broken([&] {
        EngineOptions o;
        o.dataDir = dir / "data";
        o.assetRoot = dir / "assets";
        return o;
    }());
    ServicesApp::of(broken).checkAndFixDependencies(nullptr);
    // Written after the engine has been built, yet the fetch reports it: the file is read when
    // values are fetched, not at startup. The string "yes" is not taken as a boolean.
    std::ofstream(dir / "data" / "remote_config.json") << R"({"values": {"Exit_Panel": "yes"}})";
    std::optional<TaskResult> result;
    RemoteValuesClient::of(broken).fetch(0.0, [&](TaskResult r) { result = r; });
    // 40 frames are about 0.67 s, time enough for the answer to arrive.
    for (int i = 0; i < 40; ++i) broken.frame(kFrame);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, TaskOutcome::Faulted);
    bool named = false;
    // The message must name the file, the key and the expected type, so that the wrong entry can
    // be found from the log.
    for (const auto& line : broken.log().lines())
        named |= line.text.find("remote_config.json: values.Exit_Panel: expected true or false") !=
                 std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(RemoteValues, TheServicesSettingsOutOfRangeAreAnErrorNamingTheAssetAndTheKey) {
    // The settings are text placed inside the asset's JSON after the values. The log is searched
    // for the message as a substring, so an expected message may leave off its end.
    struct Case {
        const char* settings;
        const char* message;
    };
    const Case cases[] = {
        // Beyond 32 bits: it must not wrap to 705032704 fetches.
        {R"("fetchesPerWindow": 5000000000)",
         "fetchesPerWindow: 5000000000 is not a whole number from 1 to 2147483647"},
        {R"("fetchesPerWindow": 0)", "fetchesPerWindow: 0 is not a whole number from 1 to"},
        {R"("fetchesPerWindow": 2.5)", "fetchesPerWindow: 2.5 is not a whole number from 1 to"},
        // A window the wall clock cannot hold.
        {R"("throttleWindowSeconds": 1e300)",
         "throttleWindowSeconds: 1e+300 is not a number of seconds above 0 and at most 31536000"},
        {R"("throttleWindowSeconds": -60)",
         "throttleWindowSeconds: -60 is not a number of seconds above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Rewrites the fixture's asset file, and a new engine is then built on it, so the settings
        // of one case do not reach the next.
        std::ofstream(dir / "assets" / "RemoteConfig.json")
            << R"({"values": {"show_banner": true}, )" << c.settings << "}";
        // No data folder is set, so no replacement file can take the asset's place.
        Engine e([&] {
            EngineOptions o;
            o.assetRoot = dir / "assets";
            return o;
        }());
        ServicesApp::of(e).checkAndFixDependencies(nullptr);
        std::optional<TaskResult> result;
        RemoteValuesClient::of(e).fetch(0.0, [&](TaskResult r) { result = r; });
        for (int i = 0; i < 40; ++i) e.frame(kFrame);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, TaskOutcome::Faulted);
        bool named = false;
        for (const auto& line : e.log().lines())
            named |= line.text.find(std::string("asset 'RemoteConfig': ") + c.message) !=
                     std::string::npos;
        // On failure this shows the last logged line, or nothing when the log is empty.
        EXPECT_TRUE(named) << (e.log().lines().empty() ? "" : e.log().lines().back().text);
    }
}

TEST(RemoteValuesWithoutTheServices, AFetchFaultsWhileTheDependenciesAreUnavailable) {
    Engine e;
    // Set before the check is asked for, since the check reports this status.
    ServicesApp::of(e).nextStatus = DependencyStatus::UnavailableDisabled;
    ServicesApp::of(e).checkAndFixDependencies(nullptr);
    std::optional<TaskResult> result;
    RemoteValuesClient::of(e).fetch(0.0, [&](TaskResult r) { result = r; });
    for (int i = 0; i < 40; ++i) e.frame(kFrame);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, TaskOutcome::Faulted);
    EXPECT_EQ(RemoteValuesClient::of(e).info().lastFetchStatus, LastFetchStatus::Failure);
}

TEST(ServicesApp, TheDependencyCheckAnswersLaterWithTheStatusSet) {
    Engine e;
    ServicesApp& app = ServicesApp::of(e);
    std::vector<DependencyStatus> heard;
    app.nextStatus = DependencyStatus::UnavailableMissing;
    app.checkAndFixDependencies([&](DependencyStatus s) { heard.push_back(s); });
    // The callback must not run inside the call. Six frames, 0.1 s, are then enough for it to
    // arrive.
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 6; ++i) e.frame(kFrame);
    EXPECT_EQ(heard, std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing});
    // A failed check leaves no default instance. The second check below, with a good status,
    // provides one, so the first result is not final.
    EXPECT_EQ(app.defaultInstance(), nullptr);
    app.nextStatus = DependencyStatus::Available;
    app.checkAndFixDependencies(nullptr);
    for (int i = 0; i < 6; ++i) e.frame(kFrame);
    EXPECT_EQ(app.defaultInstance(), &app);
    EXPECT_EQ(dependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

}  // namespace
