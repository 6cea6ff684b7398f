/*
 * Sends events through three analytics services and reads them back from the journal they share.
 * The journal keeps recent events in memory in the order they were sent, hands out those not yet
 * taken, and appends them to a file when the engine has a data folder. Tests compare events as
 * formatted text lines, while the file tests parse the written JSON. The fixture gives an engine a
 * folder of its own; the other tests use an engine without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/AnalyticsJournal.h"
#include "engine/services/AttributionClient.h"
#include "engine/services/EngineAnalytics.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> lines(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : events) out.push_back(formatEventLine(e));
    return out;
}

// A file that cannot be opened gives an empty list, since getline fails at once, so a missing file
// shows up as a wrong line count.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// An engine whose data folder is a fresh temporary folder.
class WithDataFolder : public ::testing::Test {
  protected:
    // The process id and the test name keep test processes that run at the same time out of one
    // another's folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("propwash-analytics-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        // Clears what an earlier process with the same id may have left. The journal appends, so
        // old lines would upset the counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        EngineOptions options;
        options.dataDir = dir;
        engine = std::make_unique<Engine>(std::move(options));
    }
    void TearDown() override {
        // The engine goes before its folder, so no running engine is left pointing at a removed
        // directory.
        engine.reset();
        std::filesystem::remove_all(dir);
    }
};

TEST(AnalyticsServices, EachClientRecordsWhatItWasAskedInOrder) {
    // The client calls name no engine, yet their events land in this one's journal, so it has to
    // exist before the first call.
    Engine engine;
    AnalyticsClient::logEvent("Level_Started_0_Mode_1");
    EngineAnalytics::customEvent("LevelStart_m1", {{"GamePlay_m1", 0}});
    AttributionClient::sendEvent("Test Event");
    AnalyticsClient::logEvent("Plane_selecion", "Plane_NO", 12);
    // The parameters are given as zeta, alpha but come out as alpha, zeta: the line lists them in
    // key order.
    EngineAnalytics::customEvent("Mixed", {{"zeta", std::string("last")}, {"alpha", 2.5}});

    // One journal keeps the order across the three services...
    EXPECT_THAT(
        lines(AnalyticsJournal::of(engine).takeUnread()),
        ElementsAre("event analytics Level_Started_0_Mode_1",
                    "event engine LevelStart_m1 GamePlay_m1=0", "event attribution Test Event",
                    "event analytics Plane_selecion Plane_NO=12",
                    "event engine Mixed alpha=2.5 zeta=last"));
    // ...and each service sees only its own.
    EXPECT_THAT(lines(AnalyticsClient::sent()),
                ElementsAre("event analytics Level_Started_0_Mode_1",
                            "event analytics Plane_selecion Plane_NO=12"));
    EXPECT_THAT(lines(AttributionClient::sent()), ElementsAre("event attribution Test Event"));
    // Taking the unread events above does not empty what sent returns: both customEvent calls are
    // still there.
    EXPECT_EQ(EngineAnalytics::sent().size(), 2u);
    // No data folder, no file.
    EXPECT_TRUE(AnalyticsJournal::of(engine).file().empty());
}

TEST(AnalyticsServices, UnreadEventsAreThoseSinceTheLastTake) {
    Engine engine;
    AnalyticsJournal& journal = AnalyticsJournal::of(engine);
    EXPECT_TRUE(journal.takeUnread().empty());
    AnalyticsClient::logEvent("a");
    AnalyticsClient::logEvent("b");
    EXPECT_THAT(lines(journal.takeUnread()), ElementsAre("event analytics a", "event analytics b"));
    EXPECT_TRUE(journal.takeUnread().empty());
    AnalyticsClient::logEvent("c");
    EXPECT_THAT(lines(journal.takeUnread()), ElementsAre("event analytics c"));
    // The count covers the whole run and does not drop when events are taken.
    EXPECT_EQ(journal.count(), 3u);
}

TEST(AnalyticsServices, OnlyTheLatestEventsAreKeptInMemory) {
    Engine engine;
    AnalyticsJournal& journal = AnalyticsJournal::of(engine);
    // Five more than the limit: e0 to e4 fall out and e5 becomes the oldest. Nothing is taken
    // until the end, and the unread events are held to the same limit, so dropped ones cannot be
    // read later.
    for (std::size_t i = 0; i < AnalyticsJournal::kKeptEvents + 5; ++i)
        AnalyticsClient::logEvent("e" + std::to_string(i));
    EXPECT_EQ(journal.events().size(), AnalyticsJournal::kKeptEvents);
    EXPECT_EQ(journal.events().front().name, "e5");
    EXPECT_EQ(journal.takeUnread().size(), AnalyticsJournal::kKeptEvents);
}

TEST_F(WithDataFolder, EveryEventIsAppendedAsOneJsonObjectPerLine) {
    // 2030-06-15 12:34:56 UTC on the device's clock, half a second before the first event.
    engine->platform().setVirtualDate(
        Platform::WallClock::time_point(std::chrono::seconds(1907757296)));
    // The frame moves the virtual clock on by 0.5 s, which becomes the .500 in the expected time.
    engine->frame(0.5);
    AnalyticsClient::logEvent("Main_MENU");
    AnalyticsClient::logEvent("Level_Selection", "Level_NO", 4);
    EngineAnalytics::customEvent("LevelStart_m2", {{"GamePlay_m2", 11}});
    // The quotes must be escaped in the file; parsing the line restores them.
    AttributionClient::sendEvent("Test \"quoted\" Event");

    // Read while the engine is still running, so the lines must have reached the file by the time
    // the calls returned.
    const std::vector<std::string> written = fileLines(dir / "analytics.jsonl");
    ASSERT_EQ(written.size(), 4u);
    std::vector<nlohmann::json> parsed;
    for (const std::string& line : written) parsed.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(parsed[0]["client"], "analytics");
    EXPECT_EQ(parsed[0]["name"], "Main_MENU");
    // An event without parameters still carries the key, with an empty object.
    EXPECT_EQ(parsed[0]["parameters"], nlohmann::json::object());
    EXPECT_EQ(parsed[1]["parameters"], nlohmann::json({{"Level_NO", 4}}));
    EXPECT_EQ(parsed[2]["client"], "engine");
    EXPECT_EQ(parsed[2]["parameters"]["GamePlay_m2"], 11);
    EXPECT_EQ(parsed[3]["client"], "attribution");
    EXPECT_EQ(parsed[3]["name"], "Test \"quoted\" Event");
    EXPECT_EQ(parsed[0]["time"], "2030-06-15T12:34:56.500Z");

    // A later run on the same folder adds to the file.
    engine.reset();
    EngineOptions options;
    options.dataDir = dir;
    // The first engine has been destroyed before this one opens the same folder. Four earlier
    // lines plus one give 5; a file emptied at startup would give 1.
    engine = std::make_unique<Engine>(std::move(options));
    AnalyticsClient::logEvent("Exit_BTN");
    EXPECT_EQ(fileLines(dir / "analytics.jsonl").size(), 5u);
}

TEST_F(WithDataFolder, AFailedAppendIsOneWarningAndTheEventIsStillRecorded) {
    // A folder where the file should be: nothing can be appended to it.
    std::filesystem::create_directories(dir / "analytics.jsonl");
    EXPECT_NO_THROW(AnalyticsClient::logEvent("Pause_Game"));
    EXPECT_NO_THROW(AttributionClient::sendEvent("Test Event"));

    std::vector<std::string> warnings;
    for (const LogLine& l : engine->log().lines())
        if (l.level == LogLevel::Warning) warnings.push_back(l.text);
    // Two events failed to be appended, one warning for each, and the text names the event.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("'Pause_Game'"));
    EXPECT_THAT(lines(AnalyticsJournal::of(*engine).takeUnread()),
                ElementsAre("event analytics Pause_Game", "event attribution Test Event"));
}

}  // namespace
