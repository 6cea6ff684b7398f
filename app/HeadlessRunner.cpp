/*
 * Runs the game without a window in engine frames of fixed length, either as fast as a script asks
 * for them or paced to the real clock. runHeadless loads the first scene, then hands control to a
 * Driver or to a loop that ends on a signal or a quit request. displayAvailable judges from
 * environment variables whether a window can be opened.
 */
#include <fstream>
#include <iostream>
#include <thread>

#include "app/AutopilotCommand.h"
#include "app/Driver.h"
#include "app/Interruption.h"
#include "app/Runners.h"
#include "app/ServiceCommands.h"
#include "content/Content.h"

namespace app {

int runHeadless(Session& session) {
    engine::Engine& e = session.engine();
    const double dt = session.options().frameDt;
    // The paced loop tests for a signal itself, so its step need not throw and the run ends by
    // returning 0.
    auto step = [&e, dt] { e.frame(dt); };
    // A scripted run stops before the frame after a signal; so does the opening scene's load.
    auto scriptedStep = [&e, dt] {
        stopIfInterrupted();
        e.frame(dt);
    };
    const std::string first =
        session.options().scene.empty() ? content::kStartScene : session.options().scene;
    // Set before the first scene loads, so the setting is already in place when its objects start.
    applyAutopilotOption(session.options());
    session.loadAndSettle(first, scriptedStep);

    if (!session.options().script.empty()) {
        Driver driver(e, dt, scriptedStep, std::cout);
        addAutopilotCommand(driver);
        addServiceCommands(driver);
        if (session.options().script == "-") return driver.run(std::cin);
        std::ifstream script(session.options().script);
        if (!script) {
            std::cerr << "propwash: cannot read the script " << session.options().script << '\n';
            return 1;
        }
        return driver.run(script);
    }

    std::cout << "Propwash is running headless. Press Ctrl+C to stop." << std::endl;
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(dt));
    while (!interruption() && !e.platform().quitRequested()) {
        step();
        // The deadline moves on by a fixed amount and not from the current time, so small
        // oversleeps do not add up; after a slow frame the loop catches up without sleeping.
        next += frame;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

bool displayAvailable() {
    // A chosen SDL video driver (offscreen drawing, say) needs no display server.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as absent.
        if (value && *value) return true;
    }
    return false;
}

}  // namespace app
