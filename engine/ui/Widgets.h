#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/inspect/TypeInfo.h"

namespace engine {

// The root of a screen-space interface, scaled from its reference resolution to the window.
class Canvas : public Script<Canvas> {
  public:
    static constexpr std::string_view typeName = "Canvas";
    static void inspect(Inspector<Canvas>& t);
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    int sortingOrder = 0;

    // The canvases that are enabled on active objects, in the order they were enabled, kept
    // as they come and go so that laying out the interface each frame does not walk the scene.
    static const std::vector<Canvas*>& enabledCanvases(Engine& engine);

    void onEnable() override;
    void onDisable() override;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A coloured or textured rectangle; a filled image shows `fillAmount` (0 to 1) of itself.
class Image : public Script<Image> {
  public:
    static constexpr std::string_view typeName = "Image";
    static void inspect(Inspector<Image>& t);
    std::string sprite;  // name of the picture; empty for a plain colour
    glm::vec4 color{1.0f};
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool raycastTarget = true;  // takes pointer hits (and so hides what lies below)

    float getFillAmount() const { return fillAmount; }
    void setFillAmount(float v) { fillAmount = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Script<Text> {
  public:
    static constexpr std::string_view typeName = "Text";
    static void inspect(Inspector<Text>& t);
    std::string text;
    int fontSize = 32;
    glm::vec4 color{1.0f};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
};

// Base of the interactive widgets.
class Selectable : public Script<Selectable> {
  public:
    static constexpr std::string_view typeName = "Selectable";
    static void inspect(Inspector<Selectable>& t);
    bool interactable = true;
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.9f, 0.9f, 0.9f, 1.0f};
    glm::vec4 pressedColor{0.75f, 0.75f, 0.75f, 1.0f};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    // Whether a press would reach it: enabled, interactable, object active.
    bool acceptsInput() const { return interactable && isActiveAndEnabled(); }
};

class Button : public Script<Button, Selectable> {
  public:
    static constexpr std::string_view typeName = "Button";
    static void inspect(Inspector<Button>& t);
    Event<> onClick;
    // What a press of the player does: the click listeners run if the button accepts input.
    bool press();
};

class Slider : public Script<Slider, Selectable> {
  public:
    static constexpr std::string_view typeName = "Slider";
    static void inspect(Inspector<Slider>& t);
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); listeners hear of a change.
    void setValue(float v);
    void setValueWithoutNotify(float v) { value_ = constrain(v); }
    float normalizedValue() const;

  private:
    float constrain(float v) const;
    float value_ = 0.0f;
};

class InputField : public Script<InputField, Selectable> {
  public:
    static constexpr std::string_view typeName = "InputField";
    static void inspect(Inspector<InputField>& t);
    int characterLimit = 0;  // 0: none
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text as a script does; change listeners hear of it.
    void setText(std::string text);
    // Types characters one at a time as the keyboard would (each change is heard; the limit
    // holds), then ends the edit.
    void type(std::string_view characters);

  private:
    std::string text_;
};

class ScrollRect : public Script<ScrollRect> {
  public:
    static constexpr std::string_view typeName = "ScrollRect";
    static void inspect(Inspector<ScrollRect>& t);
    Handle<GameObject> content;
    bool horizontal = true;
    bool vertical = true;
    glm::vec2 normalizedPosition{0.0f, 1.0f};
};

}  // namespace engine
