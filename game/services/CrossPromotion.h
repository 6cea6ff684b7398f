#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// One promoted game: its button, its store page, its icon and the short name its click event
// carries ("cp_" + name + "_clicked").
struct CP_Data {
    engine::Handle<engine::Button> Button;
    std::string GameLink;
    std::string GameIcon;  // a sprite name
    std::string ShortName;
};

// A row of buttons promoting other games, one shown at a time: each shows for `TimeInterval`
// seconds of real time in turn while the row is enabled.
class CrossPromotion : public engine::Script<CrossPromotion> {
  public:
    static constexpr std::string_view typeName = "CrossPromotion";
    static void inspect(engine::Inspector<CrossPromotion>& t);

    std::vector<CP_Data> CrossPromo;  // (setting)
    float TimeInterval = 2.0f;

    void onEnable() override;
    void CrossPromotionButton(int buttonNum);
    void TopBanner() {}

  private:
    engine::Routine Rotate();
};

}  // namespace game
