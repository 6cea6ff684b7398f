/*
 * Switches the route follower from the command line or a script, and builds the driver that steps
 * an open window through a script.
 */
#include "app/AutopilotCommand.h"

#include <iostream>

#include "app/Interruption.h"
#include "app/ServiceCommands.h"
#include "content/route/Autopilot.h"

namespace app {

void applyAutopilotOption(const Options& options) {
    // Without the flag the current setting stays as it is; nothing is switched off here.
    if (options.autopilot) content::setAutopilot(true);
}

void addAutopilotCommand(Driver& driver) {
    driver.addCommand("autopilot", [](Driver&, const std::vector<std::string>& args) {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
            throw DriverError("usage: autopilot on|off");
        content::setAutopilot(args[0] == "on");
    });
}

int runWindowScript(Session& session, window::WindowApp& app, std::istream& script) {
    const double dt = session.options().frameDt;
    Driver driver(
        session.engine(), dt,
        [&app, dt] {
            // Checked before the step, so a caught signal ends the script between frames and not
            // inside one.
            stopIfInterrupted();
            app.step(dt);
        },
        std::cout);
    app.addWindowCommands(driver);
    addAutopilotCommand(driver);
    addServiceCommands(driver);
    return driver.run(script);
}

}  // namespace app
