#pragma once

#include <string_view>

namespace game {

// Opens an address the game keeps as a setting (its store page, the developer's page, the
// privacy policy) in the system browser. Only a plain https address is opened: one with another
// scheme, spaces or control characters (a damaged or altered settings file) is refused with an
// error that names it, so a setting cannot make the browser run or open something else.
// Returns whether the link was opened.
bool openSettingLink(std::string_view what, std::string_view address);

// Whether `address` is a plain https address with a host.
bool isSafeLink(std::string_view address);

}  // namespace game
