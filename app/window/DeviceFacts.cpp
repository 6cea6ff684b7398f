/*
 * Describes the machine and window to the engine, drawing on SDL, the environment's locale
 * variables and the kernel's route table. A full read ends with the size-dependent part, which can
 * also be run alone when the window changes shape. A fact that cannot be found gets a fallback, so
 * none of the lookups reports an error.
 */
#include "app/window/DeviceFacts.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace app::window {

namespace {

// "de_DE.UTF-8" -> "de-DE"; empty for the C locale.
std::string fromPosixLocale(const char* value) {
    if (!value || !*value) return {};
    std::string s(value);
    // Cuts the encoding or modifier: "ca_ES@valencia" becomes "ca_ES", and "C.UTF-8" becomes "C",
    // which the next test then catches.
    s = s.substr(0, s.find_first_of(".@"));
    if (s == "C" || s == "POSIX") return {};
    for (char& c : s)
        if (c == '_') c = '-';
    return s;
}

// Asks SDL first, then the environment, and settles for "en-US".
std::string preferredLocale() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string out;
        if (locales[0].language) {
            out = locales[0].language;
            if (locales[0].country) out += std::string("-") + locales[0].country;
        }
        // The strings belong to the same allocation as the array, so they are copied into out
        // before this.
        SDL_free(locales);
        if (!out.empty()) return out;
    }
    // In POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string l = fromPosixLocale(std::getenv(var));
        if (!l.empty()) return l;
    }
    return "en-US";
}

// Whether the machine has a route out: a default route that is up in /proc/net/route.
bool hasDefaultRoute() {
    // Where the file does not exist the reads fail and the answer is false.
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // the column names
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string interface, destination, gateway;
        unsigned flags = 0;
        // The flags are hexadecimal text: "0003" has bit 0x1, route up, set. A line cut short
        // leaves flags at 0 and does not count.
        fields >> interface >> destination >> gateway >> std::hex >> flags;
        if (destination == "00000000" && (flags & 0x1u) != 0) return true;
    }
    return false;
}

}  // namespace

void updateScreenFacts(engine::DeviceInfo& info, glm::ivec2 drawable) {
    info.screenWidth = drawable.x;
    info.screenHeight = drawable.y;
    info.safeArea = {0.0f, 0.0f, static_cast<float>(drawable.x), static_cast<float>(drawable.y)};
    // A square window counts as landscape.
    info.orientation = drawable.x >= drawable.y ? engine::ScreenOrientation::LandscapeLeft
                                                : engine::ScreenOrientation::Portrait;
}

void readDeviceFacts(engine::DeviceInfo& info, SDL_Window* window, glm::ivec2 drawable,
                     int reportedGraphicsMB) {
    info.systemMemoryMB = SDL_GetSystemRAM();
    info.graphicsMemoryMB = reportedGraphicsMB > 0 ? reportedGraphicsMB : kDefaultGraphicsMemoryMB;
    float ddpi = 0.0f;
    // SDL gives a negative index on failure; the density is then asked of display 0.
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    info.dpi =
        SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f
            ? ddpi
            : 96.0f;
    info.locale = preferredLocale();
    info.reachability = hasDefaultRoute() ? engine::NetworkReachability::ViaLocalArea
                                          : engine::NetworkReachability::NotReachable;
    info.model = "Desktop";
    updateScreenFacts(info, drawable);
}

}  // namespace app::window
