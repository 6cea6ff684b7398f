/*
 * Turns the command line into one run and its exit status, falling back to headless when there is
 * no display.
 */
#include <iostream>

#include "app/Interruption.h"
#include "app/Runners.h"
#include "app/Session.h"

int main(int argc, char** argv) {
    app::ParsedOptions parsed = app::parseOptions(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    app::Options& options = parsed.options;
    if (!options.headless && !app::displayAvailable()) {
        std::cout << "Propwash: no display found; running headless." << std::endl;
        options.headless = true;
    }
    app::catchInterruptions();
    // Stays 1 when the session or its runner throws.
    int status = 1;
    try {
        app::Session session(options);
        status = options.headless ? app::runHeadless(session) : app::runWindow(session);
    } catch (const std::exception& e) {
        std::cerr << "propwash: " << e.what() << std::endl;
    }
    // The session is already destroyed here. An interruption outranks the runner's status: SIGINT,
    // signal 2, gives 130.
    if (const int signal = app::interruption()) return 128 + signal;
    return status;
}
