/*
 * Fills Options from the command line through CLI11 and works out the default data folder from the
 * environment.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace app {

// A variable that is empty counts as unset. With neither set, the folder is .propwash under the
// current directory.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "propwash";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "propwash";
    return std::filesystem::path(".propwash");
}

ParsedOptions parseOptions(int argc, char** argv) {
    ParsedOptions parsed;
    // CLI11 keeps references to these fields and writes straight into the result, so an option not
    // given keeps its default from the struct.
    Options& o = parsed.options;
    CLI::App cli{"Propwash, an arcade flight game."};
    cli.add_flag("--headless", o.headless, "Run without a window, in virtual time");
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved progress and the logs");
    cli.add_option("--assets", o.assetDir, "Folder of the game's assets");
    // The range leaves out 0, by which the driver would divide when it turns seconds into frames.
    cli.add_option("--frame-dt", o.frameDt, "Length of a headless frame in seconds")
        ->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--seed", o.seed, "Seed of the game's random numbers");
    cli.add_option("--script", o.script, "Automation script to run (a file, or - for stdin)");
    cli.add_option("--scene", o.scene, "Scene to open first");
    cli.add_flag("--autopilot", o.autopilot, "Let the route follower fly the level");
    cli.add_flag("--verbose", o.verbose, "Print every log line");
    cli.add_flag("--show-fps", o.showFps, "Show the frame counter in the window");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help as well; exit prints the help or the error and returns the
        // matching code.
        parsed.exitCode = cli.exit(e);
    }
    return parsed;
}

}  // namespace app
