#pragma once

#include "app/Session.h"

namespace app {

// Headless: virtual frames of --frame-dt. With a script, runs it and returns its exit code;
// without, paces the frames at real time until the game quits or the process is interrupted.
int runHeadless(Session& session);

// In a window on the desktop (the automation driver runs there too, when a script is given).
int runWindow(Session& session);

// Whether a display is there to open a window on.
bool displayAvailable();

}  // namespace app
