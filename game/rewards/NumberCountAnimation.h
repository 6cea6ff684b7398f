#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The lottery result's prize text: when shown it pays the card the lottery's pointer holds into
// "coins" and counts the amount up (see countUp).
class NumberCountAnimation : public engine::Script<NumberCountAnimation> {
  public:
    static constexpr std::string_view typeName = "NumberCountAnimation";
    static void inspect(engine::Inspector<NumberCountAnimation>& t);

    static inline engine::Handle<NumberCountAnimation> Instance;

    float animationDuration = 2.0f;
    engine::Handle<engine::Text> countText;  // the text on the same object
    int targetCount = 0;

    void onEnable() override;
    // Counts up again from 0.
    void StartCountAnimation();

  private:
    engine::RoutineId count_ = 0;
};

}  // namespace game
