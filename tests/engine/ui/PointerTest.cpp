#include "engine/ui/Pointer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReservedStrips.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

// A 1920 x 1080 interface on a 1920 x 1080 screen, so canvas units are pixels.
class PointerTest : public ::testing::Test {
  protected:
    Engine engine;
    Pointer& pointer = Pointer::of(engine);
    GameObject* canvas = nullptr;

    void SetUp() override {
        pointer.setScreenSize({1920, 1080});
        canvas = &makeCanvas("Canvas", 0);
    }

    GameObject& makeCanvas(const std::string& name, int order) {
        GameObject& go = engine.createObject(name);
        go.addComponent<Canvas>().sortingOrder = order;
        go.addComponent<RectTransform>().stretch();
        return go;
    }
    // An element centred at `center` (canvas units from the bottom-left) of `size`.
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
    Button& button(GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
                   int* clicks) {
        GameObject& go = element(parent, name, center, size);
        go.addComponent<Image>();
        auto& b = go.addComponent<Button>();
        b.onClick.addListener([clicks] { ++*clicks; });
        return b;
    }
    void click(glm::vec2 at) {
        pointer.down(0, at);
        pointer.up(0, at);
    }
};

TEST_F(PointerTest, AButtonBelowAnotherElementsTransparentAreaStillGetsTheClick) {
    int clicks = 0;
    button(*canvas, "Play", {960, 540}, {300, 100}, &clicks);
    // Drawn later, so on top: an image that does not take hits, and a bare rect.
    GameObject& glass = element(*canvas, "Glass", {960, 540}, {800, 600});
    glass.addComponent<Image>().raycastTarget = false;
    element(*canvas, "Frame", {960, 540}, {1000, 700});
    click({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AnOpaqueRaycastImageOnTopSwallowsTheClick) {
    int clicks = 0;
    button(*canvas, "Play", {960, 540}, {300, 100}, &clicks);
    GameObject& panel = element(*canvas, "Panel", {960, 540}, {800, 600});
    Image& image = panel.addComponent<Image>();
    click({960, 540});
    EXPECT_EQ(clicks, 0);
    // The same panel lets the click through once it stops taking hits, or is switched off.
    image.raycastTarget = false;
    click({960, 540});
    image.raycastTarget = true;
    image.setEnabled(false);
    click({960, 540});
    image.setEnabled(true);
    panel.setActive(false);
    click({960, 540});
    EXPECT_EQ(clicks, 3);
}

TEST_F(PointerTest, TheTopmostInteractableWinsAcrossCanvasesAndOrder) {
    int below = 0, above = 0, overlay = 0;
    button(*canvas, "Below", {500, 500}, {200, 200}, &below);
    button(*canvas, "Above", {500, 500}, {200, 200}, &above);
    GameObject& popup = makeCanvas("Popup", 5);
    // Created first but sorted above the first canvas by its order.
    GameObject& back = makeCanvas("Back", -1);
    int hidden = 0;
    button(back, "Hidden", {1500, 500}, {200, 200}, &hidden);
    button(popup, "Ok", {1500, 500}, {200, 200}, &overlay);
    click({500, 500});
    click({1500, 500});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(overlay, 1);
    EXPECT_EQ(hidden, 0);
}

TEST_F(PointerTest, AClickOnTheLabelOfAButtonIsTheButtonsAndADisabledButtonSwallowsIt) {
    int clicks = 0, underneath = 0;
    button(*canvas, "Under", {960, 540}, {400, 200}, &underneath);
    Button& b = button(*canvas, "Shop", {960, 540}, {400, 200}, &clicks);
    GameObject& label = element(b.gameObject(), "Label", {200, 100}, {380, 180});
    label.addComponent<Text>().text = "Shop";
    GameObject& icon = element(b.gameObject(), "Icon", {40, 100}, {60, 60});
    icon.addComponent<Image>().sprite = "coin";
    click({960, 540});  // on the label (texts take no hits)
    click({860, 540});  // on the icon, a child image of the button
    EXPECT_EQ(clicks, 2);
    b.interactable = false;
    click({960, 540});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(underneath, 0);
}

TEST_F(PointerTest, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
    int a = 0, b = 0;
    button(*canvas, "A", {400, 400}, {200, 200}, &a);
    button(*canvas, "B", {900, 400}, {200, 200}, &b);
    pointer.down(0, {400, 400});
    pointer.move(0, {900, 400});
    pointer.up(0, {900, 400});
    pointer.down(0, {400, 400});
    pointer.up(0, {1500, 900});
    EXPECT_EQ(a + b, 0);
    // Sliding off and back on before letting go still clicks.
    pointer.down(0, {400, 400});
    pointer.move(0, {1500, 900});
    pointer.move(0, {410, 390});
    pointer.up(0, {410, 390});
    EXPECT_EQ(a, 1);
}

TEST_F(PointerTest, APressIsLetGoWhenItsObjectIsSwitchedOff) {
    int clicks = 0;
    Button& b = button(*canvas, "Go", {400, 400}, {200, 200}, &clicks);
    pointer.down(0, {400, 400});
    b.gameObject().setActive(false);
    b.gameObject().setActive(true);
    pointer.up(0, {400, 400});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, WidgetStatesFollowHoverPressAndInteractable) {
    int clicks = 0;
    Button& b = button(*canvas, "Go", {400, 400}, {200, 200}, &clicks);
    EXPECT_EQ(pointer.stateOf(b), WidgetState::Normal);
    pointer.move(0, {420, 420});
    EXPECT_EQ(pointer.stateOf(b), WidgetState::Highlighted);
    pointer.down(0, {420, 420});
    EXPECT_EQ(pointer.stateOf(b), WidgetState::Pressed);
    EXPECT_TRUE(pointer.pressing());
    pointer.up(0, {420, 420});
    pointer.move(0, {1000, 1000});
    EXPECT_EQ(pointer.stateOf(b), WidgetState::Normal);
    b.interactable = false;
    EXPECT_EQ(pointer.stateOf(b), WidgetState::Disabled);
}

TEST_F(PointerTest, ASliderTakesTheValueUnderThePointerWhileDragged) {
    GameObject& go = element(*canvas, "Race", {960, 100}, {1000, 40});
    Slider& slider = go.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 60;
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    pointer.down(0, {460 + 250, 100});  // a quarter along
    EXPECT_FLOAT_EQ(slider.value(), 15.0f);
    pointer.move(0, {460 + 900, 300});  // off the track vertically still drags
    EXPECT_FLOAT_EQ(slider.value(), 54.0f);
    pointer.move(0, {2000, 100});  // beyond the end: clamped
    pointer.up(0, {2000, 100});
    EXPECT_THAT(heard, ::testing::ElementsAre(15.0f, 54.0f, 60.0f));
    // A tall slider runs from bottom to top.
    GameObject& tall = element(*canvas, "Throttle", {100, 540}, {40, 800});
    Slider& vertical = tall.addComponent<Slider>();
    pointer.down(1, {100, 140 + 600});
    pointer.up(1, {100, 140 + 600});
    EXPECT_FLOAT_EQ(vertical.value(), 0.75f);
}

TEST_F(PointerTest, TypedTextGoesToTheFocusedFieldUntilEnterOrAPressElsewhere) {
    GameObject& go = element(*canvas, "Name", {960, 540}, {600, 80});
    go.addComponent<Image>();
    InputField& field = go.addComponent<InputField>();
    field.characterLimit = 4;
    std::vector<std::string> changes, ended;
    field.onValueChanged.addListener([&](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.addListener([&](const std::string& s) { ended.push_back(s); });
    pointer.typeText("ignored");  // nothing has focus yet
    click({960, 540});
    EXPECT_EQ(pointer.focusedField(), &field);
    pointer.typeText("Zoë");
    pointer.backspace();
    pointer.typeText("ëlle");  // four characters at most, counted as characters
    EXPECT_EQ(field.text(), "Zoël");
    pointer.submit();
    EXPECT_EQ(pointer.focusedField(), nullptr);
    click({960, 540});
    click({100, 100});  // a press elsewhere ends the edit too
    EXPECT_THAT(changes, ::testing::ElementsAre("Z", "Zo", "Zoë", "Zo", "Zoë", "Zoël"));
    EXPECT_THAT(ended, ::testing::ElementsAre("Zoël", "Zoël"));
}

class ScrollViewTest : public PointerTest {
  protected:
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    int clicks = 0;

    void SetUp() override {
        PointerTest::SetUp();
        // A 400 x 300 view at (760..1160, 390..690) over content 400 x 1300 high.
        GameObject& view = element(*canvas, "View", {960, 540}, {400, 300});
        view.addComponent<Image>();
        scroll = &view.addComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &engine.createObject("Content", &view);
        auto& rt = content->addComponent<RectTransform>();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 1300};
        scroll->content = Handle<GameObject>(*content);
        // Rows of 100 from the content's top: row k covers content y 1300-100(k+1) .. 1300-100k.
        for (int k = 0; k < 13; ++k) {
            GameObject& row = element(*content, "Row" + std::to_string(k),
                                      {200, 1300 - 50 - 100 * static_cast<float>(k)}, {380, 90});
            row.addComponent<Image>();
            auto& b = row.addComponent<Button>();
            b.onClick.addListener([this, k] { clicks += 100 + k; });
        }
    }
    float rowCentreY(int k) {
        const UiLayout& l = pointer.layout();
        const UiElement& e = l.elements()[static_cast<std::size_t>(
            l.indexOf(content->findChild("Row" + std::to_string(k))))];
        return e.rect.y + e.rect.height / 2;
    }
};

TEST_F(ScrollViewTest, TheTopOfTheContentShowsFirstAndWhatLiesOutsideTheViewIsNotHit) {
    EXPECT_FLOAT_EQ(rowCentreY(0), 690 - 50);
    // Row 5 lies below the view: pressing where it is drawn hits nothing.
    const float y5 = rowCentreY(5);
    ASSERT_LT(y5, 390);
    click({960, y5});
    EXPECT_EQ(clicks, 0);
    click({960, rowCentreY(1)});
    EXPECT_EQ(clicks, 101);
}

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndTheWheelScrollsToo) {
    pointer.down(0, {960, 640});  // on row 0
    pointer.move(0, {960, 645});  // under the threshold: still a press
    pointer.move(0, {960, 740});  // drag the content up by 100
    pointer.up(0, {960, 740});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->normalizedPosition.y, 1.0f - 100.0f / 1000.0f, 1e-4f);
    EXPECT_NEAR(rowCentreY(1), 640, 1e-3f);
    pointer.scroll({960, 540}, {0, -2});  // two notches towards the user: further down
    EXPECT_NEAR(scroll->normalizedPosition.y, 0.9f - 2 * Pointer::kWheelStep / 1000.0f, 1e-4f);
    pointer.scroll({960, 540}, {0, -100});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition.y, 0.0f);
    // At the bottom the last row sits at the bottom of the view and clicks.
    EXPECT_NEAR(rowCentreY(12), 390 + 50, 1e-3f);
    click({960, 440});
    EXPECT_EQ(clicks, 112);
}

TEST_F(PointerTest, ScreensOfOtherSizesScaleTheCanvas) {
    int clicks = 0;
    button(*canvas, "Middle", {960, 540}, {200, 200}, &clicks);
    pointer.setScreenSize({960, 540});
    click({480, 270});
    EXPECT_EQ(clicks, 1);
    // A wider or a squarer screen keeps the whole reference area in the canvas, which grows in
    // the other direction to the screen's aspect.
    struct Case {
        glm::vec2 screen, size;
    };
    for (const Case& c : {Case{{2560, 1080}, {2560, 1080}}, Case{{1024, 768}, {1920, 1440}},
                          Case{{1280, 800}, {1920, 1200}}, Case{{3840, 2160}, {1920, 1080}}}) {
        const CanvasScale s = canvasScaleFor({1920, 1080}, c.screen);
        EXPECT_NEAR(s.size.x, c.size.x, 1e-2f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.size.y, c.size.y, 1e-2f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.size.x * s.scale, c.screen.x, 1e-2f);
    }
}

TEST_F(PointerTest, LayoutRectsAgreeWithCanvasRect) {
    GameObject& panel = engine.createObject("Panel", canvas);
    auto& prt = panel.addComponent<RectTransform>();
    prt.anchorMin = {0.1f, 0.2f};
    prt.anchorMax = {0.6f, 0.9f};
    prt.pivot = {0, 1};
    prt.anchoredPosition = {30, -12};
    prt.sizeDelta = {-40, 20};
    panel.transform().setLocalScale({1.5f, 0.5f, 1});
    GameObject& group = engine.createObject("Group", &panel);  // no rect transform of its own
    GameObject& leaf = engine.createObject("Leaf", &group);
    auto& lrt = leaf.addComponent<RectTransform>();
    lrt.anchorMin = {1, 0};
    lrt.anchorMax = {1, 0.5f};
    lrt.pivot = {1, 0};
    lrt.sizeDelta = {120, 10};
    lrt.anchoredPosition = {-5, 7};
    const UiLayout& l = pointer.layout();
    for (GameObject* go : {&panel, &group, &leaf}) {
        const Rect expected = canvasRect(*go, {1920, 1080});
        const Rect got = l.elements()[static_cast<std::size_t>(l.indexOf(go))].canvasBounds();
        EXPECT_NEAR(got.x, expected.x, 1e-3f) << go->name();
        EXPECT_NEAR(got.y, expected.y, 1e-3f) << go->name();
        EXPECT_NEAR(got.width, expected.width, 1e-3f) << go->name();
        EXPECT_NEAR(got.height, expected.height, 1e-3f) << go->name();
    }
}

TEST_F(PointerTest, ARectsScaleComposesDownItsChildrenForDrawingAndHits) {
    // A panel centred on the screen with a fixed-size button off its centre.
    GameObject& panel = element(*canvas, "Panel", {960, 540}, {800, 400});
    int clicks = 0;
    Button& ok = button(panel, "Ok", {600, 200}, {100, 100}, &clicks);  // 200 right of centre
    GameObject& label = element(ok.gameObject(), "Label", {50, 50}, {80, 40});
    label.addComponent<Text>().text = "OK";
    auto boxOf = [&](const GameObject& go) {
        const UiLayout& l = pointer.layout();
        const int i = l.indexOf(&go);
        return i < 0 ? Rect{} : l.elements()[static_cast<std::size_t>(i)].canvasBounds();
    };

    // Half size about the panel's pivot: the button's centre comes to 100 right of the centre,
    // its side to 50, and its label with it.
    panel.transform().setLocalScale({0.5f, 0.5f, 1.0f});
    const Rect half = boxOf(ok.gameObject());
    EXPECT_NEAR(half.x, 1035.0f, 1e-3f);
    EXPECT_NEAR(half.y, 515.0f, 1e-3f);
    EXPECT_NEAR(half.width, 50.0f, 1e-3f);
    EXPECT_NEAR(half.height, 50.0f, 1e-3f);
    EXPECT_NEAR(boxOf(label).width, 40.0f, 1e-3f);
    EXPECT_NEAR(canvasRect(ok.gameObject(), {1920, 1080}).x, 1035.0f, 1e-3f);
    click({1160, 540});  // where the button stood unscaled
    EXPECT_EQ(clicks, 0);
    click({1060, 540});
    EXPECT_EQ(clicks, 1);

    // Scaled to nothing, the panel's children are neither drawn nor hit.
    panel.transform().setLocalScale({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(boxOf(ok.gameObject()).width, 0.0f);
    EXPECT_EQ(boxOf(label).height, 0.0f);
    EXPECT_EQ(canvasRect(label, {1920, 1080}).width, 0.0f);
    for (glm::vec2 at : {glm::vec2{1160, 540}, glm::vec2{1060, 540}, glm::vec2{960, 540}})
        click(at);
    EXPECT_EQ(clicks, 1);
    panel.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    click({1160, 540});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ARotatedElementIsHitWhereItIsDrawn) {
    int clicks = 0;
    Button& needle = button(*canvas, "Needle", {960, 540}, {400, 40}, &clicks);
    needle.transform().setLocalEulerAngles({0, 0, 90});  // now tall and thin
    click({1100, 540});
    EXPECT_EQ(clicks, 0);
    click({960, 700});
    EXPECT_EQ(clicks, 1);
}

class Stick : public Script<Stick>, public PointerListener {
  public:
    static constexpr std::string_view typeName = "Stick";
    std::vector<std::string> heard;
    glm::vec2 last{};
    void onPointerDown(const PointerEventData& e) override {
        heard.push_back("down " + std::to_string(e.pointerId));
        last = e.position;
    }
    void onDrag(const PointerEventData& e) override {
        heard.push_back("drag");
        last = e.position;
    }
    void onPointerUp(const PointerEventData&) override { heard.push_back("up"); }
};

TEST_F(PointerTest, APointerListenerKeepsItsPointerWhereverItGoes) {
    GameObject& pad = element(*canvas, "Joystick", {200, 200}, {300, 300});
    pad.addComponent<Image>().sprite = "joystick";
    Stick& stick = pad.addComponent<Stick>();
    int clicks = 0;
    button(*canvas, "Fire", {1700, 200}, {200, 200}, &clicks);
    pointer.down(3, {220, 180});   // a finger on the stick
    pointer.down(4, {1700, 200});  // another on the button
    pointer.move(3, {900, 800});   // far outside the pad
    pointer.up(4, {1700, 200});
    pointer.up(3, {900, 800});
    EXPECT_THAT(stick.heard, ::testing::ElementsAre("down 3", "drag", "up"));
    EXPECT_EQ(stick.last, glm::vec2(900, 800));
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

std::vector<std::string> canvasNames(Pointer& pointer) {
    std::vector<std::string> names;
    for (const UiCanvas& c : pointer.layout().canvases())
        names.push_back(c.canvas->gameObject().name());
    return names;
}

}  // namespace

TEST_F(PointerTest, CanvasesAreLaidOutBySortingOrderThenSceneOrderWhicheverEnabledFirst) {
    GameObject& holder = engine.createObject("Holder");
    GameObject& first = engine.createObject("First", &holder);
    first.addComponent<RectTransform>();
    auto& firstCanvas = first.addComponent<Canvas>();
    GameObject& second = engine.createObject("Second", &holder);
    second.addComponent<RectTransform>();
    second.addComponent<Canvas>();
    // A canvas inside an enabled canvas is one of its elements, not a canvas of its own.
    element(second, "Inner", {0, 0}, {10, 10}).addComponent<Canvas>();
    makeCanvas("Top", 3);
    makeCanvas("Back", -2);
    GameObject& hidden = makeCanvas("Hidden", 0);
    hidden.setActive(false);

    // Re-enabled last, still laid out in its place in the scene.
    firstCanvas.setEnabled(false);
    firstCanvas.setEnabled(true);
    engine.frame(0.02);
    EXPECT_THAT(canvasNames(pointer),
                ::testing::ElementsAre("Back", "Canvas", "First", "Second", "Top"));

    // Without its outer canvas the inner one stands on its own.
    second.getComponent<Canvas>()->setEnabled(false);
    engine.frame(0.02);
    EXPECT_THAT(canvasNames(pointer),
                ::testing::ElementsAre("Back", "Canvas", "First", "Inner", "Top"));
}

namespace {

// A strip kept along the top of the screen (a banner's) moves the interface's top edge down
// below it, for drawing and hits alike; the canvases drawn over the interface keep the whole
// screen, and the interface has it back once the strip is released.
TEST_F(PointerTest, AReservedStripKeepsTheInterfaceClearOfIt) {
    engine.device().screenWidth = 1920;
    engine.device().screenHeight = 1080;
    auto topButton = [&](GameObject& parent, const std::string& name, int* clicks) -> Button& {
        Button& b = button(parent, name, {0, 0}, {200, 80}, clicks);
        auto& rt = *b.gameObject().getComponent<RectTransform>();
        rt.anchorAt({0.5f, 1.0f});
        rt.pivot = {0.5f, 1.0f};
        return b;
    };
    int backClicks = 0, overClicks = 0;
    Button& back = topButton(*canvas, "Back", &backClicks);
    GameObject& over = makeCanvas("Over", ReservedStrips::kFromSortingOrder);
    Button& banner = topButton(over, "Banner", &overClicks);
    auto topOf = [&](const Button& b) {
        const UiLayout& l = pointer.layout();
        const Rect drawn =
            l.elements()[static_cast<std::size_t>(l.indexOf(&b.gameObject()))].canvasBounds();
        EXPECT_FLOAT_EQ(drawn.y, canvasRect(b.gameObject(), {1920, 1080}).y);
        return drawn.y + drawn.height;
    };
    EXPECT_FLOAT_EQ(topOf(back), 1080.0f);

    // The interface is laid out once a frame: a strip counts from the next.
    ReservedStrips::of(engine).reserve("banner", 100.0f, 0.0f);
    engine.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(topOf(back), 980.0f);
    EXPECT_FLOAT_EQ(topOf(banner), 1080.0f);
    click({960, 1010});  // under the strip: only what is drawn over the interface is there
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(overClicks, 1);
    click({960, 960});
    EXPECT_EQ(backClicks, 1);

    // The widest strip counts; released, the interface has the screen back.
    ReservedStrips::of(engine).reserve("backdrop", 140.0f, 0.0f);
    engine.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(topOf(back), 940.0f);
    ReservedStrips::of(engine).release("backdrop");
    ReservedStrips::of(engine).release("banner");
    engine.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(topOf(back), 1080.0f);
}

}  // namespace
