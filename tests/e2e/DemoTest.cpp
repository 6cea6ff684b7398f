/*
 * Runs the game as a separate process with a script and a data folder, then judges it by its exit
 * code, its printed lines and the files it leaves. The tests share the small Demo scene, whose
 * button presses are counted on screen and stored under the key demoPresses. That stored count is
 * the evidence used across runs: it must survive a restart, be absent after a damaged save, and
 * stay untouched by a second copy that was refused. Runs that build on each other keep the same
 * data folder, so their order matters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// Two clicks give "Presses: 2" and a stored 2. Canvas/Hello must still be inactive 1.5 seconds
// later and then turn active within one more, so it has to appear between 1.5 and 2.5 seconds.
TEST_F(GameTest, TheDemoIsPlayedThroughAScriptAndItsPressesAreSaved) {
    const auto first = runGame(dataDir,
                               "load Demo\n"
                               "print scene\n"
                               "click Canvas/AddButton\n"
                               "click Canvas/AddButton\n"
                               "print text Canvas/Count\n"
                               "print active Canvas/Hello\n"
                               "seconds 1.5\n"
                               "print active Canvas/Hello\n"
                               "until active Canvas/Hello within 1\n"
                               "print key demoPresses\n");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output,
              "scene Demo 5\n"
              "text Canvas/Count = \"Presses: 2\"\n"
              "active Canvas/Hello = false\n"
              "active Canvas/Hello = false\n"
              "key demoPresses = int 2\n");
    // A second run on the same data folder finds the presses again.
    const auto second =
        runGame(dataDir, "load Demo\nclick Canvas/AddButton\nprint text Canvas/Count\n");
    // One click on a stored 2 gives 3. A count that started again from zero would give 1.
    EXPECT_EQ(second.output, "text Canvas/Count = \"Presses: 3\"\n");
}

// Blank lines and comments count as lines: load is 1, print 2, the blank 3, the comment 4 and warp
// 5. The script stops there, so "scene Demo 5" appears once although it is asked for twice.
TEST_F(GameTest, AFailingCommandNamesItsLineAndExitsWithOne) {
    const auto r = runGame(dataDir, "load Demo\nprint scene\n\n# a comment\nwarp 9\nprint scene\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "scene Demo 5\nerror: 5: unknown command 'warp'\n");
}

TEST_F(GameTest, ADamagedSaveIsReportedAndKeptAside) {
    // The folder must exist before the game starts, because the bad save is written into it
    // beforehand.
    std::filesystem::create_directories(dataDir);
    // The stream is a temporary, closed at the end of this statement, so all 8192 bytes are on
    // disk before the game reads them.
    std::ofstream(dataDir / "save.db") << std::string(8192, '\x7f');
    const auto r = runGame(dataDir, "load Demo\nprint key demoPresses\n");
    // Damage does not stop the game: it reports the file, goes on with an empty save and exits
    // normally.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("is damaged or not a save of this game"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("key demoPresses absent"), std::string::npos);
    // Adds one for each file whose name starts with the set-aside prefix. Exactly one means the
    // damaged save was kept, and kept once.
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(dataDir))
        aside += e.path().filename().string().starts_with("save.db.damaged-");
    EXPECT_EQ(aside, 1);
}

TEST_F(GameTest, ASecondCopyOnTheSameDataFolderIsRefused) {
    std::filesystem::create_directories(dataDir);
    // The first copy waits on its script, read from a pipe that stays open.
    const std::string command = e2e::gameBinary().string() + " --headless --data-dir '" +
                                dataDir.string() + "' --script - > /dev/null 2>&1";
    // Opened for writing, so the game's standard input is this pipe. It keeps running until the
    // pipe is closed.
    FILE* first = ::popen(command.c_str(), "w");
    std::fputs("load Demo\nclick Canvas/AddButton\n", first);
    // Without the flush the commands would sit in this process's buffer and the first copy would
    // have nothing to do.
    std::fflush(first);
    // Wait for the first copy to hold the save.
    for (int i = 0; i < 200 && !std::filesystem::exists(dataDir / "save.db"); ++i) ::usleep(20000);
    ::usleep(200000);
    // The same click as in the first copy. It must be refused before it can add to the count.
    const auto second = runGame(dataDir, "load Demo\nclick Canvas/AddButton\n");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.output.find("in use by another copy"), std::string::npos) << second.output;
    // The first copy still takes commands after the refusal. Closing the pipe then ends its script
    // and waits for it to exit, which frees the save for the next run.
    std::fputs("print key demoPresses\n", first);
    ::pclose(first);
    // One press, from the first copy alone. A 2 would mean that the refused copy had also written.
    const auto after = runGame(dataDir, "load Demo\nprint key demoPresses\n");
    EXPECT_EQ(after.output, "key demoPresses = int 1\n");
}

}  // namespace
