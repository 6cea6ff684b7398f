#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace content {

// Shows a stored coin balance on its text and keeps it current: the game's "coins" in the
// hangars, the skins screen's own "Coins" there.
class CoinLabel : public engine::Script<CoinLabel> {
  public:
    static constexpr std::string_view typeName = "CoinLabel";
    static void inspect(engine::Inspector<CoinLabel>& t);

    engine::Handle<engine::Text> label;
    std::string key = "coins";

    void update() override;
};

}  // namespace content
