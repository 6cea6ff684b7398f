#pragma once

#include <stdexcept>

namespace app {

// SIGINT (Ctrl+C) and SIGTERM ask the game to stop rather than kill it: the frame under way
// ends, then the run ends as when the window is closed, so the save and the log are closed
// properly. A scripted run (headless or in the window) stops before its next frame; its
// driver reports "error: LINE: stopped by SIGTERM". The process then exits with 128 plus the
// signal's number, as a shell reports a process ended by that signal.
void catchInterruptions();

// The signal caught so far (SIGINT or SIGTERM), or 0.
int interruption();

// What a scripted run's next frame throws once a signal has been caught.
class Interrupted : public std::runtime_error {
  public:
    explicit Interrupted(int signal);
};

// Throws Interrupted when a signal has been caught.
void stopIfInterrupted();

}  // namespace app
