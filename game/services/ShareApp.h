#pragma once

#include <string>

#include "engine/inspect/TypeInfo.h"

namespace game {

// The share button: hands the game's store link to the share sheet (on the desktop, the
// clipboard) and says so in a short notice.
class ShareApp : public engine::Script<ShareApp> {
  public:
    static constexpr std::string_view typeName = "ShareApp";
    static void inspect(engine::Inspector<ShareApp>& t);
    static constexpr std::string_view kSharedNotice = "The game's link is on your clipboard";

    std::string subject;  // (setting) the share's subject line
    std::string body;     // (setting) the share text: the game's store page

    void shareText();
};

}  // namespace game
