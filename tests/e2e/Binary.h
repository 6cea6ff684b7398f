#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace e2e {

// The game's executable, beside the test binaries.
inline std::filesystem::path gameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" /
           "propwash";
}

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error
};

// Runs the game headless with a script given on standard input.
inline RunResult runGame(const std::filesystem::path& dataDir, const std::string& script,
                         const std::string& extraArgs = "") {
    const std::filesystem::path scriptFile =
        dataDir.parent_path() /
        (dataDir.filename().string() + "-script-" + std::to_string(::getpid()) + ".pw");
    {
        FILE* f = std::fopen(scriptFile.c_str(), "w");
        std::fputs(script.c_str(), f);
        std::fclose(f);
    }
    const std::string command = gameBinary().string() + " --headless --data-dir '" +
                                dataDir.string() + "' --script '" + scriptFile.string() + "' " +
                                extraArgs + " 2>&1";
    RunResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove(scriptFile);
    return r;
}

// Sets both simulated ad networks to fill no ad in that data folder, for a test of panels
// that an interstitial would cover (pausing shows one).
inline void withoutAdFill(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    FILE* f = std::fopen((dataDir / "ads.json").c_str(), "w");
    std::fputs(R"({"Mobile": {"fillRate": 0}, "Second": {"fillRate": 0}})", f);
    std::fclose(f);
}

// A data folder of its own for each test, removed afterwards.
class GameTest : public ::testing::Test {
  protected:
    std::filesystem::path dataDir;
    void SetUp() override {
        // A parameterised test's name holds a '/', which a file name cannot.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '-';
        dataDir = std::filesystem::temp_directory_path() /
                  ("propwash-e2e-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
};

// How often `line` stands in `text`.
inline int occurrences(const std::string& text, const std::string& line) {
    int n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

}  // namespace e2e
