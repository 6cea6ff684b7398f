#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The lucky wheel result's prize text: when it first starts it counts the wheel's prize up
// (see countUp), or reads "1 Spin" for the free spin. It pays nothing: the wheel pays when the
// prize is collected.
class Spinnercount : public engine::Script<Spinnercount> {
  public:
    static constexpr std::string_view typeName = "Spinnercount";
    static void inspect(engine::Inspector<Spinnercount>& t);

    static inline engine::Handle<Spinnercount> Instance;

    float animationDuration = 2.0f;
    engine::Handle<engine::Text> countText;  // the text on the same object
    int targetCount = 0;

    void start() override;
    // Counts up again from 0.
    void StartCountAnimation();

  private:
    engine::RoutineId count_ = 0;
};

}  // namespace game
