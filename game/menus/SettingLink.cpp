/*
 * Checks an address character by character before handing it to the system browser, and logs the
 * ones it refuses.
 */
#include "game/menus/SettingLink.h"

#include <fmt/format.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace game {

bool isSafeLink(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    // The comparison is case-sensitive, so a scheme in capitals is refused too.
    if (!address.starts_with(kScheme)) return false;
    const std::string_view rest = address.substr(kScheme.size());
    // With no path, query or fragment this is npos, and substr then takes the whole rest as the
    // host.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.find('@') != std::string_view::npos) return false;
    for (char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ':';
        if (!ok) return false;
    }
    // The unsigned type keeps bytes from 0x80 up out of the low range, so UTF-8 text in a path
    // passes.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>') return false;
    return true;
}

bool openSettingLink(std::string_view what, std::string_view address) {
    if (!isSafeLink(address)) {
        engine::Log::error(fmt::format(
            "the {} link \"{}\" is not a plain https address; it is not opened", what, address));
        return false;
    }
    engine::Application::openURL(std::string(address));
    return true;
}

}  // namespace game
