#pragma once

#include <string>

#include "engine/inspect/TypeInfo.h"

namespace game {

// The daily reminder: every start of its scene reschedules one notification for a day later,
// so that exactly one is pending, 24 hours after the most recent start.
class MobileNotification : public engine::Script<MobileNotification> {
  public:
    static constexpr std::string_view typeName = "MobileNotification";
    static void inspect(engine::Inspector<MobileNotification>& t);

    std::string Title;        // (scene) the reminder's title
    std::string description;  // (scene) its text

    void start() override;
};

}  // namespace game
