/*
 * Checks analytics events and sound sources by running the headless game with driver scripts and
 * comparing everything it prints with an exact expected text. The first test follows the same five
 * events through three outputs: the driver's printout, a file of JSON lines and the run's log.
 * Both files are read after the game has exited and before the fixture removes the data folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

std::vector<std::string> fileLines(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty list, which the caller's size check then
    // reports.
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST_F(GameTest, EventsCalledByTheDriverArePrintedAndAppendedAsJsonLines) {
    // Each "print events" shows only what was sent since the one before: nothing at first, then
    // two events, then three, then nothing again. The whole output is compared, so a repeated or
    // stray line fails the test.
    const auto r = runGame(dataDir,
                           "print events\n"
                           "call events_manager events_manager.Level_selected_rescue 12\n"
                           "call events_manager events_manager.Pausevent 12\n"
                           "print events\n"
                           "call events_manager events_manager.Level_Started 10 2\n"
                           "setkey technical int 1\n"
                           "call events_manager events_manager.FailRetryevent 3\n"
                           "call events_manager events_manager.PausRetryevent 3\n"
                           "print events\n"
                           "print events\n"
                           "print key pause\n",
                           "--scene Demo");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "event analytics Level_selected_rescue_num_12\n"
              "event analytics Pause_Rescue12\n"
              "event analytics Level_Started_10_Mode_2\n"
              "event analytics Fail_Rescue_Retry_3\n"
              "event analytics Fail_technical_Retry3\n"
              "key pause = int 1\n");

    const std::vector<std::string> lines = fileLines(dataDir / "analytics.jsonl");
    const std::vector<std::string> names = {"Level_selected_rescue_num_12", "Pause_Rescue12",
                                            "Level_Started_10_Mode_2", "Fail_Rescue_Retry_3",
                                            "Fail_technical_Retry3"};
    // Stops here on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(lines.size(), names.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json event = nlohmann::json::parse(lines[i]);
        // Looking up a key in a JSON value that is not an object throws, so the test ends first
        // and shows the line.
        ASSERT_TRUE(event.is_object()) << lines[i];
        EXPECT_EQ(event["client"], "analytics");
        EXPECT_EQ(event["name"], names[i]);
        // An event sent without parameters still carries an empty object, not null.
        EXPECT_TRUE(event["parameters"].is_object() && event["parameters"].empty());
        EXPECT_TRUE(event["time"].is_string());
    }
    // The logged one is in the run's log file as well.
    std::ifstream log(dataDir / "propwash.log");
    const std::string logText((std::istreambuf_iterator<char>(log)), {});
    // The prefix and the line end are part of the match, so a longer name beginning the same way
    // would not pass.
    EXPECT_NE(logText.find("info: Level_Started_10_Mode_2\n"), std::string::npos);
}

TEST_F(GameTest, TheSoundManagerIsThereFromTheFirstSceneAndItsSourcesCanBeRead) {
    // The first read, before any play call, must already find the source, and find it silent.
    // Starting the rescue sound stops the menu's, and the last read shows that it plays on after
    // another scene is loaded.
    const auto r = runGame(dataDir,
                           "get soundManager/mainMenu AudioSource.isPlaying\n"
                           "call soundManager soundManager.playMainMenuSound\n"
                           "get soundManager/mainMenu AudioSource.isPlaying\n"
                           "call soundManager soundManager.rescueModePlay\n"
                           "get soundManager/mainMenu AudioSource.isPlaying\n"
                           "get soundManager/rescueMode AudioSource.isPlaying\n"
                           "get soundManager/rescueMode AudioSource.clip\n"
                           "load Demo\n"
                           "get soundManager/rescueMode AudioSource.isPlaying\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "soundManager/mainMenu AudioSource.isPlaying = false\n"
              "soundManager/mainMenu AudioSource.isPlaying = true\n"
              "soundManager/mainMenu AudioSource.isPlaying = false\n"
              "soundManager/rescueMode AudioSource.isPlaying = true\n"
              "soundManager/rescueMode AudioSource.clip = \"rescueMode\"\n"
              "soundManager/rescueMode AudioSource.isPlaying = true\n");
}

}  // namespace
