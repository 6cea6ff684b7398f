#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/AutopilotCommand.h"
#include "app/Driver.h"
#include "app/Runners.h"
#include "app/ServiceCommands.h"
#include "content/Content.h"

namespace app {

namespace {
volatile std::sig_atomic_t g_interrupted = 0;
void onInterrupt(int) {
    g_interrupted = 1;
}
}  // namespace

int runHeadless(Session& session) {
    engine::Engine& e = session.engine();
    const double dt = session.options().frameDt;
    auto step = [&e, dt] { e.frame(dt); };
    const std::string first =
        session.options().scene.empty() ? content::kStartScene : session.options().scene;
    applyAutopilotOption(session.options());
    session.loadAndSettle(first, step);

    if (!session.options().script.empty()) {
        Driver driver(e, dt, step, std::cout);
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
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(dt));
    while (!g_interrupted && !e.platform().quitRequested()) {
        step();
        next += frame;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

bool displayAvailable() {
    // A chosen SDL video driver (offscreen drawing, say) needs no display server.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace app
