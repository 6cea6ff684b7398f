#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The command line of `propwash`.
struct Options {
    bool headless = false;
    std::filesystem::path dataDir;   // empty: the default data folder
    std::filesystem::path assetDir;  // empty: found beside the executable
    double frameDt = 1.0 / 60.0;
    std::uint64_t seed = 1;
    std::string script;  // a file, or "-" for standard input
    std::string scene;   // empty: the game's first scene
    bool autopilot = false;
    bool verbose = false;
    bool showFps = false;  // the frame counter in the window for this run
};

// Parses the command line. Returns the exit code instead when the program should stop at once
// (after --help, or with a message naming the wrong argument).
struct ParsedOptions {
    Options options;
    std::optional<int> exitCode;
};
ParsedOptions parseOptions(int argc, char** argv);

// $XDG_DATA_HOME/propwash, else ~/.local/share/propwash.
std::filesystem::path defaultDataDir();

}  // namespace app
