#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Pointer.h"

namespace engine {

// The touch-controls kit's on-screen joystick: an interface element (with a RectTransform) that
// the player's pointer drags; while it is held, its stick position writes two named input axes,
// "Horizontal" and "Vertical" unless set otherwise, and letting go centres them.
//
// The stick position is the pointer's offset from the element's centre in units of `radius`
// (the element's own units, before the scale it is drawn at; 0 means half the element's smaller
// side), limited to the unit circle. Inside
// `deadZone` it reads 0; beyond, the distance is rescaled so that the axes still reach ±1 at
// the rim. Each axis is then multiplied by its scale (−1 turns it round). `knob`, when set, is
// moved under the pointer to show the stick.
//
// Scripts, tests and the automation driver work it through `drag(x, y)` (a stick position in
// −1..1, as the pointer would give it) and `release()`; the app's pointer reaches it through the
// PointerListener hooks. Disabling it or deactivating its object centres it.
class OnScreenJoystick : public Script<OnScreenJoystick>, public PointerListener {
  public:
    static constexpr std::string_view typeName = "OnScreenJoystick";
    static void inspect(Inspector<OnScreenJoystick>& t);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 0.0f;
    float deadZone = 0.1f;
    float horizontalScale = 1.0f;
    float verticalScale = 1.0f;
    Handle<GameObject> knob;

    void drag(float x, float y);
    void release();
    bool held() const { return held_; }
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onDisable() override;

  private:
    void dragTo(const PointerEventData& e);
    void write(glm::vec2 stick, glm::vec2 axes);
    bool held_ = false;
    glm::vec2 value_{0.0f};
    float travel_ = 0.0f;  // the radius the pointer last dragged it with
};

}  // namespace engine
