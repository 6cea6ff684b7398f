/*
 * Drives focus movement by key and controller through real engine frames and checks which widget
 * ends up focused and which buttons were clicked. Each test builds panels and widgets on a shared
 * canvas, then runs a frame before the first look at the focus. After that, a tap feeds a named
 * input through the engine, the navigator moves the focus or presses a button, and listeners
 * append the pressed button's name to a shared list. That list is never cleared within a test, so
 * later expectations repeat the earlier clicks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/NavigationScope.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Panels on a 1920 x 1080 interface, worked through the named inputs the keyboard and
// controllers write ("NavUp", "Submit", "Cancel", shortcut actions).
class NavigationTest : public ::testing::Test {
  protected:
    Engine engine;
    // Must stay declared after the engine: members are initialised in declaration order, and this
    // reference is obtained from it.
    UiNavigator& navigator = UiNavigator::of(engine);
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;

    void SetUp() override {
        Pointer::of(engine).setScreenSize({1920, 1080});
        canvas = &engine.createObject("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<RectTransform>().stretch();
    }
    // The centre is measured from the parent's bottom-left corner, because the anchor is there and
    // the pivot is in the middle. A centre of {960, 600} with size {200, 80} covers x 860 to 1060
    // and y 560 to 640.
    GameObject& element(GameObject& parent, const std::string& name, glm::vec2 center,
                        glm::vec2 size) {
        GameObject& go = engine.createObject(name, &parent);
        auto& rt = go.addComponent<RectTransform>();
        rt.anchorAt({0, 0});
        rt.pivot = {0.5f, 0.5f};
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        return go;
    }
    // The panel fills the canvas, so positions given to its children are canvas positions too.
    NavigationScope& panel(const std::string& name) {
        GameObject& go = engine.createObject(name, canvas);
        go.addComponent<RectTransform>().stretch();
        return go.addComponent<NavigationScope>();
    }
    Button& button(GameObject& parent, const std::string& name, glm::vec2 center) {
        GameObject& go = element(parent, name, center, {200, 80});
        go.addComponent<Image>();
        auto& b = go.addComponent<Button>();
        // The name is captured by value because the listener outlives the reference passed in.
        b.onClick.addListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Presses and releases a named input over one frame, as a key tap does.
    void tap(const std::string& input) {
        engine.input().press(input);
        engine.frame(kFrame);
        // The release gets a frame of its own, so that tapping the same input twice running counts
        // as two presses and not one long hold.
        engine.input().release(input);
        engine.frame(kFrame);
    }
    std::string focusedName() {
        Selectable* s = navigator.focused();
        return s ? s->gameObject().name() : "none";
    }
};

TEST_F(NavigationTest, ArrowsMoveTheFocusToTheNearestButtonThatWayAndEnterPressesIt) {
    // A grid of four, and a wide button below it.
    NavigationScope& menu = panel("Menu");
    button(menu.gameObject(), "TopLeft", {700, 700});
    button(menu.gameObject(), "TopRight", {1200, 700});
    button(menu.gameObject(), "BottomLeft", {700, 500});
    button(menu.gameObject(), "BottomRight", {1200, 500});
    button(menu.gameObject(), "Wide", {1100, 250});
    engine.frame(kFrame);
    EXPECT_EQ(focusedName(), "TopLeft");  // the first one, until told otherwise

    struct Step {
        const char* input;
        const char* focus;
    };
    // Each step starts from the focus the one before left, so their order matters. NavLeft from
    // Wide at {1100, 250} has no button level with it; both left-hand buttons are 400 away
    // sideways, and BottomLeft is 250 up against 450 for TopLeft. NavNext ignores position and
    // follows the order of creation.
    const Step steps[] = {
        {"NavRight", "TopRight"},   {"NavRight", "TopRight"},  // nothing further right
        {"NavDown", "BottomRight"}, {"NavDown", "Wide"},       // straight below wins
        {"NavLeft", "BottomLeft"},  {"NavUp", "TopLeft"},       {"NavNext", "TopRight"},
        {"NavNext", "BottomLeft"},  {"NavNext", "BottomRight"}, {"NavNext", "Wide"},
        {"NavNext", "TopLeft"},  // Tab goes round
    };
    for (const Step& s : steps) {
        tap(s.input);
        EXPECT_EQ(focusedName(), s.focus) << "after " << s.input;
    }
    tap("Submit");
    EXPECT_THAT(clicks, ::testing::ElementsAre("TopLeft"));
    EXPECT_TRUE(navigator.highlightShown());
    Pointer::of(engine).move(0, {10, 10});
    EXPECT_FALSE(navigator.highlightShown());
}

TEST_F(NavigationTest, ThePanelOnTopTakesTheKeysAndGivesTheFocusBackWhenItCloses) {
    NavigationScope& hud = panel("Hud");
    hud.navigable = false;  // the arrows steer there
    Button& pause = button(hud.gameObject(), "Pause", {100, 1000});
    hud.cancelButton = Handle<Button>(&pause);
    NavigationScope& dialog = panel("Dialog");
    Button& resume = button(dialog.gameObject(), "Resume", {960, 600});
    Button& restart = button(dialog.gameObject(), "Restart", {960, 450});
    button(dialog.gameObject(), "Home", {960, 300});
    dialog.cancelButton = Handle<Button>(&resume);
    // Overrides the order of creation: without it Resume, made first, would be the one focused on
    // opening.
    dialog.firstSelected = Handle<Selectable>(&restart);
    // Switched off before the first frame, so the display beneath starts as the top scope.
    dialog.gameObject().setActive(false);
    // Both buttons answer to the same action, and the click list shows which one took it: the
    // first tap of it below closes the dialog, the second opens it again.
    pause.gameObject().addComponent<KeyShortcut>().action = "Pause";
    resume.gameObject().addComponent<KeyShortcut>().action = "Pause";
    pause.onClick.addListener([&] { dialog.gameObject().setActive(true); });
    resume.onClick.addListener([&] { dialog.gameObject().setActive(false); });
    engine.frame(kFrame);

    EXPECT_EQ(navigator.topScope(), &hud);
    EXPECT_EQ(focusedName(), "none");
    tap("NavDown");  // nothing to move to in flight
    tap("Submit");
    EXPECT_TRUE(clicks.empty());

    tap("Cancel");  // Back in flight: the pause button
    EXPECT_EQ(navigator.topScope(), &dialog);
    EXPECT_EQ(focusedName(), "Restart");
    tap("NavDown");
    EXPECT_EQ(focusedName(), "Home");
    tap("Pause");  // the shortcut of the panel on top, not of the display beneath
    EXPECT_THAT(clicks, ::testing::ElementsAre("Pause", "Resume"));
    EXPECT_FALSE(dialog.gameObject().activeSelf());

    tap("Pause");
    // The remembered button takes precedence over firstSelected, which would have given Restart.
    EXPECT_EQ(focusedName(), "Home");  // remembered
    tap("Cancel");
    EXPECT_THAT(clicks, ::testing::ElementsAre("Pause", "Resume", "Pause", "Resume"));
}

TEST_F(NavigationTest, OnlyButtonsOnScreenThatTakeAClickCanHaveTheFocus) {
    NavigationScope& menu = panel("Menu");
    Button& locked = button(menu.gameObject(), "Locked", {960, 800});
    locked.interactable = false;
    Button& hidden = button(menu.gameObject(), "Hidden", {960, 700});
    // The button stays active and interactable here; its zero scale alone rules it out.
    hidden.gameObject().transform().setLocalScale({0, 0, 0});
    GameObject& off = button(menu.gameObject(), "Off", {960, 600}).gameObject();
    off.setActive(false);
    button(menu.gameObject(), "Play", {960, 500});
    Button& lone = button(menu.gameObject(), "Lone", {960, 400});
    engine.frame(kFrame);
    EXPECT_EQ(focusedName(), "Play");
    tap("NavUp");
    EXPECT_EQ(focusedName(), "Play");
    // With this one off, Play is the sole button left that can hold the focus, and it must still
    // take the press.
    lone.gameObject().setActive(false);
    tap("Submit");
    EXPECT_THAT(clicks, ::testing::ElementsAre("Play"));
}

TEST_F(NavigationTest, LeftAndRightChangeAFocusedSliderAndUpAndDownLeaveIt) {
    NavigationScope& settings = panel("Settings");
    GameObject& go = element(settings.gameObject(), "Volume", {960, 600}, {600, 40});
    go.addComponent<Image>();
    auto& volume = go.addComponent<Slider>();
    volume.setValue(0.5f);
    button(settings.gameObject(), "Back", {960, 300});
    engine.frame(kFrame);
    EXPECT_EQ(focusedName(), "Volume");
    tap("NavRight");
    tap("NavRight");
    // Two steps of 0.1 up from 0.5.
    EXPECT_FLOAT_EQ(volume.value(), 0.7f);
    tap("NavLeft");
    EXPECT_FLOAT_EQ(volume.value(), 0.6f);
    tap("NavDown");
    EXPECT_EQ(focusedName(), "Back");

    // A throttle worked by holding keys: half its range a second, in real time.
    auto& keys = go.addComponent<KeyShortcut>();
    keys.action = "ThrottleUp";
    keys.lowerAction = "ThrottleDown";
    engine.clock().setTimeScale(0.0);  // paused: it still moves
    engine.input().press("ThrottleDown");
    // Thirty frames of 1/60 s make half a second, which at half the range a second is 0.25: from
    // 0.6 down to 0.35. One frame moves it by about 0.008, so the tolerance allows a frame or two
    // either way.
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    engine.input().release("ThrottleDown");
    EXPECT_NEAR(volume.value(), 0.35f, 0.02f);
    // Not while a panel covers it.
    NavigationScope& over = panel("Over");
    button(over.gameObject(), "Ok", {960, 540});
    engine.input().press("ThrottleUp");
    // Held as long as before, the key would bring the slider back to about 0.6 if the panel on top
    // did not block it.
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    EXPECT_NEAR(volume.value(), 0.35f, 0.02f);
}

TEST_F(NavigationTest, AFocusedButtonInAScrollViewIsScrolledIntoView) {
    NavigationScope& list = panel("List");
    GameObject& view = element(list.gameObject(), "View", {960, 540}, {400, 300});
    view.addComponent<Image>();
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = engine.createObject("Content", &view);
    auto& rt = content.addComponent<RectTransform>();
    // Pinned to the view's top edge and stretched to its width, so the zero in sizeDelta means "as
    // wide as the view" and 1000 is the full height.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 1000};
    scroll.content = Handle<GameObject>(&content);
    for (int i = 0; i < 10; ++i) {
        GameObject& row =
            element(content, "Row" + std::to_string(i), {200, 950.0f - 100.0f * i}, {380, 80});
        row.addComponent<Image>();
        row.addComponent<Button>();
    }
    engine.frame(kFrame);
    EXPECT_EQ(focusedName(), "Row0");
    for (int i = 0; i < 9; ++i) tap("NavDown");
    EXPECT_EQ(focusedName(), "Row9");
    // The content can travel 1000 - 300 = 700. Row9 covers 10 to 90 from its bottom, so scrolling
    // just far enough to show the row stops at 10 / 700, about 0.014, and not at zero.
    EXPECT_LT(scroll.normalizedPosition.y, 0.05f);  // near the bottom of the list
    const UiLayout& l = Pointer::of(engine).layout();
    const UiElement& row =
        l.elements()[static_cast<std::size_t>(l.indexOf(&navigator.focused()->gameObject()))];
    // Two opposite corners inside the clip mean the whole row is visible; they are taken one unit
    // in, so rounding at the edges cannot fail the test.
    EXPECT_TRUE(row.clip.contains({row.rect.x + 1, row.rect.y + 1}));
    EXPECT_TRUE(
        row.clip.contains({row.rect.x + row.rect.width - 1, row.rect.y + row.rect.height - 1}));
    tap("NavUp");
    EXPECT_GT(scroll.normalizedPosition.y, 0.0f);  // Row8 was already in view: no scroll
    EXPECT_LT(scroll.normalizedPosition.y, 0.05f);
}

}  // namespace
