#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// Shows two panels that open by themselves one after the other instead of one over the other:
// while `first` shows, `then` waits hidden, and it comes back when `first` has gone (the pilot
// card of a first visit, then the daily calendar).
class PanelQueue : public engine::Script<PanelQueue> {
  public:
    static constexpr std::string_view typeName = "PanelQueue";
    static void inspect(engine::Inspector<PanelQueue>& t);

    engine::Handle<engine::GameObject> first;
    engine::Handle<engine::GameObject> then;

    void lateUpdate() override;

  private:
    bool waiting_ = false;
};

}  // namespace content
