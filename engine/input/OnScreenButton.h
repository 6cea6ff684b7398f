#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Pointer.h"

namespace engine {

// The touch-controls kit's on-screen button: while the player's pointer holds it, it holds the
// named input button (`buttonName`, "Fire1" unless set otherwise; empty for none) and, when
// `axisName` is set, writes `axisValue` to that axis (an arrow button steering "Horizontal" or
// "Vertical"). Letting go releases the button and sets the axis back to 0, unless another
// control has written a different value to it meanwhile.
//
// Scripts, tests and the automation driver work it through `press()` and `release()`; the app's
// pointer reaches it through the PointerListener hooks. Disabling it or deactivating its object
// lets go of it.
class OnScreenButton : public Script<OnScreenButton>, public PointerListener {
  public:
    static constexpr std::string_view typeName = "OnScreenButton";
    static void inspect(Inspector<OnScreenButton>& t);

    std::string buttonName = "Fire1";
    std::string axisName;
    float axisValue = 1.0f;

    void press();
    void release();
    bool held() const { return held_; }

    void onPointerDown(const PointerEventData&) override { press(); }
    void onPointerUp(const PointerEventData&) override { release(); }
    void onDisable() override;

  private:
    bool held_ = false;
};

}  // namespace engine
