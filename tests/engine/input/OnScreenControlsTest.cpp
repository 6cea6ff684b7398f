/*
 * Tests the on-screen joystick and button by what they write into the engine's Input: named axes
 * and held buttons. The controls are worked in three ways, by calling drag, press and release
 * directly, by sending pointer events at canvas positions, and by text through their type tables.
 * Whichever way is used, letting go must take back what the control wrote, or the craft would go
 * on steering or firing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class OnScreenControls : public ::testing::Test {
  protected:
    Engine engine;
    // Has to stay below engine: members are initialised in the order they are declared, and
    // makeCanvas() creates its object in the engine.
    GameObject& canvas = makeCanvas();

    GameObject& makeCanvas() {
        GameObject& go = engine.createObject("Canvas");
        go.addComponent<Canvas>();
        go.addComponent<RectTransform>().stretch();
        return go;
    }
    // An element of `size` centred at `centre` (canvas pixels from the bottom-left corner).
    GameObject& element(const char* name, glm::vec2 centre, glm::vec2 size) {
        GameObject& go = engine.createObject(name, &canvas);
        auto& rt = go.addComponent<RectTransform>();
        // Anchored to the parent's bottom-left corner with the pivot in the middle, so
        // anchoredPosition is the element's centre in canvas pixels.
        rt.anchorAt({0, 0});
        rt.pivot = {0.5f, 0.5f};
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        go.addComponent<Image>();
        return go;
    }
    float axis(const char* name) { return engine.input().axis(name); }
    bool held(const char* name) { return engine.input().button(name); }
};

TEST_F(OnScreenControls, TheJoystickWritesItsAxesFromTheStickPosition) {
    auto& stick = element("Stick", {300, 300}, {200, 200}).addComponent<OnScreenJoystick>();
    // Without a dead zone the position is passed on unscaled, so the table shows the limit at the
    // rim alone.
    stick.deadZone = 0.0f;
    // x, y given -> Horizontal, Vertical written
    const std::tuple<float, float, float, float> cases[] = {
        {0.5f, -0.25f, 0.5f, -0.25f},                    // inside the circle: as given
        {3.0f, 0.0f, 1.0f, 0.0f},                        // beyond the rim: limited to it
        {1.0f, 1.0f, std::sqrt(0.5f), std::sqrt(0.5f)},  // the corner lies outside the circle
    };
    // The corner (1, 1) has length 1.414; dividing by it gives 0.707 on both axes, which is
    // sqrt(0.5). The direction is kept and just the length is cut to 1.
    for (const auto& [x, y, h, v] : cases) {
        stick.drag(x, y);
        EXPECT_NEAR(axis("Horizontal"), h, 1e-5f) << x << "," << y;
        EXPECT_NEAR(axis("Vertical"), v, 1e-5f) << x << "," << y;
        EXPECT_TRUE(stick.held());
    }
    stick.release();
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    EXPECT_EQ(axis("Vertical"), 0.0f);
    EXPECT_FALSE(stick.held());
}

// Beyond the dead zone the remaining travel is stretched to the full range, so the output starts
// from 0 at the edge instead of jumping to 0.2, and a full push still gives 1.
TEST_F(OnScreenControls, TheDeadZoneReadsZeroAndTheRimStillReachesOne) {
    auto& stick = element("Stick", {300, 300}, {200, 200}).addComponent<OnScreenJoystick>();
    stick.deadZone = 0.2f;
    stick.drag(0.15f, 0.0f);
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    stick.drag(0.6f, 0.0f);
    EXPECT_NEAR(axis("Horizontal"), 0.5f, 1e-5f);  // (0.6 - 0.2) / (1 - 0.2)
    stick.drag(0.0f, -1.0f);
    EXPECT_NEAR(axis("Vertical"), -1.0f, 1e-5f);
}

TEST_F(OnScreenControls, ScalesTurnAxesRoundAndNamesCanBeChanged) {
    auto& stick = element("Stick", {300, 300}, {200, 200}).addComponent<OnScreenJoystick>();
    stick.deadZone = 0.0f;
    stick.verticalScale = -1.0f;
    stick.horizontalAxis = "Mouse X";
    stick.verticalAxis = "Mouse Y";
    // The length of (0.4, 0.8) is about 0.89, inside the circle, so the sign of the scale is all
    // that changes the values.
    stick.drag(0.4f, 0.8f);
    EXPECT_NEAR(axis("Mouse X"), 0.4f, 1e-5f);
    EXPECT_NEAR(axis("Mouse Y"), -0.8f, 1e-5f);
    // With its axes renamed, the stick must leave the default axis alone.
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    EXPECT_NEAR(stick.vertical(), -0.8f, 1e-5f);
}

TEST_F(OnScreenControls, AStickThatFollowsInvertPitchTurnsItsVerticalRoundWhileItIsOn) {
    auto& stick = element("Stick", {300, 300}, {200, 200}).addComponent<OnScreenJoystick>();
    stick.deadZone = 0.0f;
    stick.verticalScale = -1.0f;  // pushed up, the flight model's climb
    stick.followsInvertPitch = true;
    stick.drag(0.0f, 0.5f);
    EXPECT_NEAR(axis("Vertical"), -0.5f, 1e-5f);
    // The inversion comes on top of verticalScale: 0.5 times -1 is -0.5, and the setting turns
    // that back to 0.5. The drag is repeated after each change so that the axis is written anew.
    InputBindings::of(engine).setInvertPitch(true);
    stick.drag(0.0f, 0.5f);  // a pilot's stick: pushed up (forward), it dives
    EXPECT_NEAR(axis("Vertical"), 0.5f, 1e-5f);
    EXPECT_EQ(engine.store().getInt("invertPitch"), 1);
    stick.followsInvertPitch = false;
    stick.drag(0.0f, 0.5f);
    EXPECT_NEAR(axis("Vertical"), -0.5f, 1e-5f);
}

TEST_F(OnScreenControls, ThePointerDragsTheStickAndMovesItsKnob) {
    GameObject& base = element("Stick", {300, 300}, {200, 200});
    GameObject& knob = engine.createObject("Knob", &base);
    knob.addComponent<RectTransform>();
    auto& stick = base.addComponent<OnScreenJoystick>();
    stick.deadZone = 0.0f;
    stick.knob = knob;
    Pointer& pointer = Pointer::of(engine);
    pointer.setScreenSize({1920, 1080});
    engine.frame(kFrame);

    // The first argument identifies the pointer, and the same number ties the later move and up to
    // this press.
    pointer.down(1, {300, 300});  // the centre
    EXPECT_NEAR(axis("Horizontal"), 0.0f, 1e-5f);
    EXPECT_TRUE(stick.held());
    pointer.move(1, {350, 250});  // half the radius (100) right and down
    EXPECT_NEAR(axis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_NEAR(axis("Vertical"), -0.5f, 1e-4f);
    // The knob's offset is in pixels: half of the 100 pixel radius is 50.
    EXPECT_NEAR(knob.getComponent<RectTransform>()->anchoredPosition.x, 50.0f, 1e-3f);
    // 600 pixels from the centre would be 6 radii; the axis is limited to 1.
    pointer.move(1, {900, 300});  // far outside: the stick stays at its rim
    EXPECT_NEAR(axis("Horizontal"), 1.0f, 1e-4f);
    pointer.up(1, {900, 300});
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    EXPECT_FALSE(stick.held());
}

// Nothing calls release here. Deactivating the objects has to clear the axis and the button
// itself, or they would stay on with no control left to let go of them.
TEST_F(OnScreenControls, DeactivatingAHeldControlLetsGoOfIt) {
    GameObject& stickObject = element("Stick", {300, 300}, {200, 200});
    auto& stick = stickObject.addComponent<OnScreenJoystick>();
    GameObject& fireObject = element("Fire", {900, 300}, {100, 100});
    auto& fire = fireObject.addComponent<OnScreenButton>();
    stick.drag(0.0f, 1.0f);
    fire.press();
    stickObject.setActive(false);
    fireObject.setActive(false);
    EXPECT_EQ(axis("Vertical"), 0.0f);
    EXPECT_FALSE(held("Fire1"));
}

TEST_F(OnScreenControls, TheButtonHoldsFire1WhilePressed) {
    auto& fire = element("Fire", {900, 300}, {100, 100}).addComponent<OnScreenButton>();
    engine.frame(kFrame);
    fire.press();
    EXPECT_TRUE(held("Fire1"));
    // The press and release edges can be read at once, before another frame runs; the hold itself
    // lasts across frames.
    EXPECT_TRUE(engine.input().buttonDown("Fire1"));
    engine.frame(kFrame);
    EXPECT_TRUE(held("Fire1"));
    fire.release();
    EXPECT_FALSE(held("Fire1"));
    EXPECT_TRUE(engine.input().buttonUp("Fire1"));
}

TEST_F(OnScreenControls, ThePointerPressesTheButtonAndItsReleaseEndsTheHold) {
    element("Fire", {900, 300}, {100, 100}).addComponent<OnScreenButton>();
    Pointer& pointer = Pointer::of(engine);
    pointer.setScreenSize({1920, 1080});
    engine.frame(kFrame);
    // The button covers 850 to 950 across and 250 to 350 up, so this point is inside it but off
    // its centre.
    pointer.down(2, {905, 290});
    EXPECT_TRUE(held("Fire1"));
    pointer.move(2, {1500, 700});  // dragged off: still held until let go
    EXPECT_TRUE(held("Fire1"));
    pointer.up(2, {1500, 700});
    EXPECT_FALSE(held("Fire1"));
}

TEST_F(OnScreenControls, ArrowButtonsSteerAnAxisAndOnlyClearTheirOwnValue) {
    auto& up = element("Up", {100, 300}, {80, 80}).addComponent<OnScreenButton>();
    // An empty button name keeps the arrow from holding Fire1, which it would do by default; it
    // then drives just its axis.
    up.buttonName.clear();
    up.axisName = "Vertical";
    up.axisValue = -1.0f;
    auto& down = element("Down", {100, 100}, {80, 80}).addComponent<OnScreenButton>();
    down.buttonName.clear();
    down.axisName = "Vertical";
    down.axisValue = 1.0f;

    up.press();
    EXPECT_EQ(axis("Vertical"), -1.0f);
    EXPECT_FALSE(held("Fire1"));
    down.press();  // the later press wins
    EXPECT_EQ(axis("Vertical"), 1.0f);
    // Release clears the axis only if it still holds this button's own value: up wrote -1, the
    // axis now reads 1, so it stays. Clearing it regardless would stop the down button while it is
    // still pressed.
    up.release();  // the axis holds the down button's value: left as it is
    EXPECT_EQ(axis("Vertical"), 1.0f);
    down.release();
    EXPECT_EQ(axis("Vertical"), 0.0f);
}

// Fields and methods are reached by name, with values and arguments passed as text, and must act
// just as the direct calls do.
TEST_F(OnScreenControls, TheDriverWorksThemThroughTheirInspectionTables) {
    GameObject& stickObject = element("Stick", {300, 300}, {200, 200});
    auto& stick = stickObject.addComponent<OnScreenJoystick>();
    auto& fire = element("Fire", {900, 300}, {100, 100}).addComponent<OnScreenButton>();
    stick.type().set(stick, "deadZone", "0");
    stick.type().call(stick, "drag", {"0.25", "-0.5"});
    EXPECT_NEAR(axis("Vertical"), -0.5f, 1e-5f);
    // The value read through the table is turned into text before comparison, so a bool appears as
    // "true".
    EXPECT_EQ(formatValue(stick.type().get(stick, "held")), "true");
    stick.type().call(stick, "release", {});
    EXPECT_EQ(axis("Horizontal"), 0.0f);
    fire.type().call(fire, "press", {});
    EXPECT_TRUE(held("Fire1"));
    EXPECT_EQ(formatValue(fire.type().get(fire, "held")), "true");
    fire.type().call(fire, "release", {});
    EXPECT_FALSE(held("Fire1"));
}

}  // namespace
