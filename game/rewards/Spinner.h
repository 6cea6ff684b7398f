#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The lucky wheel's panel: its buttons, state objects and texts, which the wheel
// (SpinWheelManager) switches. When shown it shows its back button and the spin count; the
// count is written only then, so it does not change while the panel stays open.
class Spinner : public engine::Script<Spinner> {
  public:
    static constexpr std::string_view typeName = "Spinner";
    static void inspect(engine::Inspector<Spinner>& t);

    static inline engine::Handle<Spinner> Instance;

    using ObjectRef = engine::Handle<engine::GameObject>;

    // (scene)
    ObjectRef rewardPannel;  // the result panel
    ObjectRef spinAdBtn;     // a spin for a rewarded video
    ObjectRef buyBtn;        // a spin for coins
    ObjectRef clickSpin;
    ObjectRef spinlock;
    ObjectRef spinunlock;
    ObjectRef particle;
    ObjectRef coinCollectAnim;  // child 1 carries the coin burst
    ObjectRef spin12Wheel;      // the wheel panel
    ObjectRef Menus;            // the menu's root
    ObjectRef getNow;           // the collect button
    ObjectRef backbtn;
    engine::Handle<engine::Button> spinNow;
    engine::Handle<engine::Text> rewardedText;
    engine::Handle<engine::Text> spinAvailableText;

    void onEnable() override;
};

}  // namespace game
