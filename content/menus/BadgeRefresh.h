#pragma once

#include "engine/inspect/TypeInfo.h"

namespace content {

// On the menu: when it starts, the pilot badge (game::mainmenu) shows the pilot stored, so the
// badge is right on every visit and not only after the pilot card's Continue.
class BadgeRefresh : public engine::Script<BadgeRefresh> {
  public:
    static constexpr std::string_view typeName = "BadgeRefresh";
    static void inspect(engine::Inspector<BadgeRefresh>&) {}
    void start() override;
};

}  // namespace content
