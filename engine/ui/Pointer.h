#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"

namespace engine {

// How a canvas laid out for `reference` units fits a screen of `screen` pixels: it is scaled
// by the smaller of the width and height ratios, so the whole reference area always fits in
// it and the canvas grows in the other direction to follow the screen's aspect; anchors place
// the elements on the wider or taller screen, and what was laid out apart on the reference
// stays apart on any screen.
struct CanvasScale {
    glm::vec2 size{1920.0f, 1080.0f};  // the canvas in canvas units
    float scale = 1.0f;                // screen pixels per canvas unit
};
CanvasScale canvasScaleFor(glm::vec2 reference, glm::vec2 screen);

// A 2D affine map from an element's layout frame to canvas units (rotated elements).
struct UiAffine {
    glm::vec2 x{1, 0}, y{0, 1}, origin{0, 0};
    glm::vec2 apply(glm::vec2 p) const { return origin + x * p.x + y * p.y; }
    glm::vec2 applyInverse(glm::vec2 p) const;
    bool rotated() const { return x.y != 0.0f || y.x != 0.0f; }
    // Squashes everything to a line or a point (an element scaled to nothing).
    bool degenerate() const { return x.x * y.y - y.x * x.y == 0.0f; }
    // A canvas-unit offset as an offset of the frame.
    glm::vec2 inverseLinear(glm::vec2 d) const { return applyInverse(origin + d); }
    UiAffine then(const UiAffine& inner) const;  // this ∘ inner
};

class PointerListener;

// One element of a screen-space interface, as it is drawn and hit: its rect in its layout
// frame, the map of that frame to canvas units, and the clip of the scroll views around it.
struct UiElement {
    GameObject* object = nullptr;
    int canvas = 0;   // index into UiLayout::canvases()
    int parent = -1;  // nearest ancestor element, -1 for the canvas root
    Rect rect;
    UiAffine toCanvas;
    Rect clip;  // in canvas units
    bool clipped = false;
    Image* image = nullptr;
    Text* text = nullptr;
    Selectable* selectable = nullptr;
    InputField* inputField = nullptr;
    Slider* slider = nullptr;
    ScrollRect* scrollRect = nullptr;
    UIParticles* particles = nullptr;
    PointerListener* listener = nullptr;

    // Whether it takes pointer hits: an enabled image with raycastTarget, or an interactive
    // element (widget, pointer listener) without an image. Texts do not take hits.
    bool raycastTarget() const;
    bool contains(glm::vec2 canvasPoint) const;
    // Its box in canvas units, as it is drawn.
    Rect canvasBounds() const;
};

struct UiCanvas {
    Canvas* canvas = nullptr;
    CanvasScale scale;
};

// The interfaces of the scene, laid out for a screen: canvases from the lowest sorting order
// to the highest (ties in scene order), each one's elements parent first, children in order:
// the order in which they are drawn. A scroll view places its content from its
// normalizedPosition and clips what lies inside it to its rect. A UI element's transform
// adds its local x, y position, and its local scale and z rotation (about its pivot), on top of
// its rect layout, which is how tweens move, grow and turn elements. An element's rect is in its
// layout frame and `toCanvas` maps that frame to canvas units; the scales and turns of its
// parents are in that map, so they reach every child. Its box in canvas units agrees with
// canvasRect().
class UiLayout {
  public:
    // Reuses its storage: after the first frames this allocates nothing.
    void build(Engine& engine, glm::vec2 screen);
    const std::vector<UiCanvas>& canvases() const { return canvases_; }
    const std::vector<UiElement>& elements() const { return elements_; }
    glm::vec2 screen() const { return screen_; }

    // A screen point (pixels, origin bottom-left) in a canvas's units.
    glm::vec2 toCanvas(int canvas, glm::vec2 screenPoint) const;
    // The topmost element that takes hits under a screen point, or -1.
    int hit(glm::vec2 screenPoint) const;
    // The element of an object, or -1 when it is not laid out (inactive, not in a canvas).
    int indexOf(const GameObject* object) const;

  private:
    void visit(GameObject& object, int canvas, int parent, const Rect& parentRect,
               const UiAffine& parentMap, const Rect* clip);
    std::vector<UiCanvas> canvases_;
    std::vector<UiElement> elements_;
    std::vector<GameObject*> canvasObjects_;
    struct ScrollFrame {
        const ScrollRect* scroll;
        Rect viewport;
    };
    std::vector<ScrollFrame> scrolls_;
    glm::vec2 screen_{1920, 1080};
};

// What a pointer listener hears.
struct PointerEventData {
    int pointerId = 0;           // 0 the mouse, 1 and up touches
    glm::vec2 screenPosition{};  // pixels, origin bottom-left
    glm::vec2 position{};        // canvas units of the listener's canvas
    glm::vec2 pressPosition{};   // where the press began, canvas units
    glm::vec2 delta{};           // movement since the last event, canvas units
    Rect rect;                   // the listener's own rect in its layout frame
    UiAffine toCanvas;           // that frame to canvas units
};

// A component that wants the raw pointer (an on-screen joystick, hold-to-steer arrow
// buttons): it gets the press when it is the topmost handler under the pointer, and then the
// drags and the release of that pointer wherever it goes.
class PointerListener {
  public:
    virtual ~PointerListener() = default;
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
};

enum class WidgetState { Normal, Highlighted, Pressed, Disabled };

// The player's pointer on the interface (engine module): the mouse and touches in screen
// pixels (origin bottom-left) come in from the app; the topmost element that takes hits
// under a press decides who handles it: the nearest of it and its parents that is a widget
// or a pointer listener. An element that takes hits but handles nothing (an opaque panel)
// swallows the press; elements that take no hits (texts, images with raycastTarget off,
// bare rects) let it through to what lies below.
// - A button clicks when the pointer is released over the button it pressed.
// - A slider takes the value under the pointer on the press and while dragging.
// - A click on an input field focuses it; typed text goes to the focused field, Enter or a
//   press elsewhere ends the edit.
// - Dragging further than kDragThreshold inside a scroll view scrolls it instead (the press
//   on what lies below is let go without a click); the wheel scrolls the view under the mouse.
class Pointer : public EngineModule {
  public:
    static constexpr float kDragThreshold = 10.0f;  // canvas units
    static constexpr float kWheelStep = 60.0f;      // canvas units per wheel notch
    static Pointer& of(Engine& engine);
    explicit Pointer(Engine& engine) : engine_(&engine) {}

    void setScreenSize(glm::vec2 pixels);
    glm::vec2 screenSize() const { return screen_; }
    // The layout for the current state of the scene.
    const UiLayout& layout();

    void move(int pointerId, glm::vec2 screen);
    void down(int pointerId, glm::vec2 screen);
    void up(int pointerId, glm::vec2 screen);
    void scroll(glm::vec2 screen, glm::vec2 wheel);  // wheel: notches, +y away from the user
    void typeText(std::string_view utf8);
    void backspace();
    void submit();

    InputField* focusedField() const { return focused_.get(); }
    // Gives the typing focus to an input field, as a click on it does.
    void focusField(InputField& field);
    // Scrolls the scroll views around an object so that as much of it as fits is in view.
    void scrollIntoView(const GameObject& object);
    // Pressed while a pointer holds it, highlighted under the mouse, while it has the typing
    // focus, or while it has the keyboard focus and the keyboard or a controller was used last.
    WidgetState stateOf(const Selectable& widget) const;
    // Whether a press of any pointer is held on something of the interface.
    bool pressing() const;

    void objectDeactivated(GameObject& object) override;

  private:
    struct Press {
        int id = -1;
        bool held = false;
        glm::vec2 screen{};
        glm::vec2 pressScreen{};
        Handle<GameObject> handler;  // element object that handles the press
        Handle<Selectable> widget;
        Handle<Behaviour> listener;   // the component of the PointerListener
        Handle<ScrollRect> scroller;  // the scroll view around the press
        bool scrolling = false;
    };
    Press& pressFor(int id);
    void rebuild();
    PointerEventData eventFor(const Press& p, Behaviour& listener, glm::vec2 screen);
    void dragScroll(Press& p, glm::vec2 screen);
    void scrollBy(ScrollRect& scroll, glm::vec2 deltaCanvas);
    void unfocus();

    Engine* engine_;
    glm::vec2 screen_{1920, 1080};
    UiLayout layout_;
    std::int64_t builtFrame_ = -1;
    bool dirty_ = true;
    std::vector<Press> presses_;
    glm::vec2 mouse_{-1, -1};
    Handle<Selectable> hovered_;
    Handle<InputField> focused_;
};

}  // namespace engine
