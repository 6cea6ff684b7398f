/*
 * Runs the game in a window, from the remembered placement to the exit status. The settings are
 * read from the session's store before the WindowApp is made, and a window that will not open
 * hands the same session to the headless runner. Otherwise the first scene is settled through the
 * window's own frame step, and the script option then chooses between interactive play, a script
 * on standard input and a script file.
 */
#include <fstream>
#include <iostream>

#include "app/AutopilotCommand.h"
#include "app/Interruption.h"
#include "app/Runners.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowPlacement.h"
#include "content/Content.h"

namespace app {

int runWindow(Session& session) {
    // The window opens as the player left it, fitted to the display.
    window::WindowSettings settings;
    const engine::KeyValueStore& store = session.engine().store();
    const glm::ivec2 size = window::WindowPlacement::rememberedSize(store);
    settings.width = size.x;
    settings.height = size.y;
    settings.fullscreen = window::WindowPlacement::rememberedFullscreen(store);
    settings.fitToDisplay = true;
    settings.remember = true;
    window::WindowApp app(session, settings);
    std::string why;
    if (!app.open(&why)) {
        std::cout << "Propwash: cannot open the game window (" << why << "); running headless."
                  << std::endl;
        return runHeadless(session);
    }
    const Options& options = session.options();
    const double dt = options.frameDt;
    const std::string first = options.scene.empty() ? content::kStartScene : options.scene;
    // Applied before the first scene loads, so the option is already in place during the settling
    // frames.
    applyAutopilotOption(options);
    session.loadAndSettle(first, [&app, dt] {
        // Checked ahead of each settling frame, so an interruption need not wait for the scene to
        // finish loading.
        stopIfInterrupted();
        app.step(dt);
    });
    if (options.script.empty()) return app.runInteractive();
    // A script named "-" is read from standard input.
    if (options.script == "-") return runWindowScript(session, app, std::cin);
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "propwash: cannot read the script " << options.script << '\n';
        return 1;
    }
    return runWindowScript(session, app, script);
}

}  // namespace app
