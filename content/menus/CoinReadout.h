#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace content {

// A saved count shown on the menu, kept current every frame: the coin balance ("coins"), the
// spins, the lottery tickets.
class CoinReadout : public engine::Script<CoinReadout> {
  public:
    static constexpr std::string_view typeName = "CoinReadout";
    static void inspect(engine::Inspector<CoinReadout>& t);

    std::string key = "coins";
    engine::Handle<engine::Text> text;

    void onEnable() override { update(); }
    void update() override;

  private:
    int shown_ = -1;
};

}  // namespace content
