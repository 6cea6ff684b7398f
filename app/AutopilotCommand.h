#pragma once

#include <iosfwd>

#include "app/Driver.h"
#include "app/Session.h"
#include "app/window/WindowApp.h"

namespace app {

// `--autopilot`: the route follower flies the levels from the first one on.
void applyAutopilotOption(const Options& options);

// The driver's command `autopilot on|off`: the route follower takes the controls of the plane
// being flown (and of the planes of later levels), or hands them back.
void addAutopilotCommand(Driver& driver);

// The window's automation driver (fixed frames of --frame-dt, drawn as they run) with the
// window's own commands and the autopilot command.
int runWindowScript(Session& session, window::WindowApp& app, std::istream& script);

}  // namespace app
