/*
 * Notes SIGINT or SIGTERM in a flag, which the run then polls or turns into an exception between
 * frames.
 */
#include "app/Interruption.h"

#include <csignal>
#include <string>

namespace app {

namespace {

// This type can be written whole inside a signal handler, where little else is allowed, so the
// handler does nothing but store the number.
volatile std::sig_atomic_t g_signal = 0;

extern "C" void onSignal(int signal) {
    g_signal = signal;
}

std::string nameOf(int signal) {
    if (signal == SIGINT) return "SIGINT";
    if (signal == SIGTERM) return "SIGTERM";
    return "signal " + std::to_string(signal);
}

}  // namespace

void catchInterruptions() {
    // Installed before the window opens: SDL then leaves these signals to us.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Restarts a blocked read after the signal, so reading a script does not fail halfway.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int interruption() {
    return g_signal;
}

Interrupted::Interrupted(int signal) : std::runtime_error("stopped by " + nameOf(signal)) {}

void stopIfInterrupted() {
    if (const int signal = g_signal) throw Interrupted(signal);
}

}  // namespace app
