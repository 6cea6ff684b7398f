// SIGTERM stops a scripted run within a frame, headless and in the window, instead of letting
// it run its frames to the end or killing it before the game has shut down.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "Binary.h"

using e2e::GameTest;

namespace {

struct Stopped {
    bool exited = false;  // on its own, within the wait
    int status = -1;
    std::string output;
};

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the game on a script that runs far more frames than the test waits, sends SIGTERM
// once the script is inside them, and waits a while for the game to end.
Stopped terminateInsideFrames(const std::filesystem::path& dataDir, bool window) {
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path script = dataDir / "script.pw";
    const std::filesystem::path output = dataDir / "output.txt";
    std::ofstream(script) << "setkey before int 1\nprint key before\nframes 100000000\n"
                             "setkey after int 1\n";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        const std::string binary = e2e::gameBinary().string();
        if (window) {
            ::execl(binary.c_str(), "propwash", "--data-dir", dataDir.c_str(), "--script",
                    script.c_str(), "--scene", "Demo", static_cast<char*>(nullptr));
        } else {
            ::execl(binary.c_str(), "propwash", "--headless", "--data-dir", dataDir.c_str(),
                    "--script", script.c_str(), "--scene", "Demo", static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    Stopped s;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (readAll(output).find("key before = int 1") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // well inside the frames
    ::kill(pid, SIGTERM);
    // Long enough for any frame, far shorter than the script's frames.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < patience) {
        if (::waitpid(pid, &s.status, WNOHANG) == pid) {
            s.exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!s.exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &s.status, 0);
    }
    s.output = readAll(output);
    return s;
}

void expectStoppedBySigterm(const Stopped& s) {
    ASSERT_TRUE(s.exited) << "still running its frames 20 s after SIGTERM\n" << s.output;
    ASSERT_TRUE(WIFEXITED(s.status)) << "killed by the signal instead of stopping\n" << s.output;
    EXPECT_EQ(WEXITSTATUS(s.status), 128 + SIGTERM) << s.output;
    EXPECT_NE(s.output.find("error: 3: stopped by SIGTERM\n"), std::string::npos) << s.output;
    EXPECT_EQ(s.output.find("after"), std::string::npos) << s.output;
}

TEST_F(GameTest, SigtermStopsAHeadlessScriptWithinAFrame) {
    const Stopped s = terminateInsideFrames(dataDir, false);
    expectStoppedBySigterm(s);
    // The game shut down: its save is closed and readable by the next run.
    const auto r = e2e::runGame(dataDir, "print key before\n", "--scene Demo");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("key before = int 1"), std::string::npos) << r.output;
}

TEST_F(GameTest, SigtermStopsAWindowScriptWithinAFrame) {
    const Stopped s = terminateInsideFrames(dataDir, true);
    if (s.output.find("cannot open the game window") != std::string::npos)
        GTEST_SKIP() << "no offscreen OpenGL window here: " << s.output;
    expectStoppedBySigterm(s);
}

}  // namespace
