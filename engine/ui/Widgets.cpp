/*
 * Gives the interface widgets their behaviour: setters constrain a new value, compare it with the
 * stored one, store it and then notify listeners. The inspect functions publish the members,
 * sending those with rules through their setters. Canvases add themselves to and remove themselves
 * from a list kept per engine as they are enabled and disabled.
 */
#include "engine/ui/Widgets.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

void Canvas::inspect(Inspector<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("sortingOrder", &Canvas::sortingOrder);
}

namespace {

// Being an engine module, the list belongs to one engine, and it is created on first request.
struct EnabledCanvases : EngineModule {
    std::vector<Canvas*> canvases;
    static EnabledCanvases& of(Engine& engine) {
        if (auto* m = engine.module<EnabledCanvases>()) return *m;
        return static_cast<EnabledCanvases&>(engine.addModule(std::make_unique<EnabledCanvases>()));
    }
};

}  // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases(Engine& engine) {
    return EnabledCanvases::of(engine).canvases;
}

void Canvas::onEnable() {
    EnabledCanvases::of(engine()).canvases.push_back(this);
}

// The list holds raw pointers, so a canvas has to leave it here or the list would go on naming it.
void Canvas::onDisable() {
    std::erase(EnabledCanvases::of(engine()).canvases, this);
}

void Image::inspect(Inspector<Image>& t) {
    t.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .property("fillAmount", &Image::getFillAmount, &Image::setFillAmount)
        .field("raycastTarget", &Image::raycastTarget);
}

void Text::inspect(Inspector<Text>& t) {
    t.field("text", &Text::text).field("fontSize", &Text::fontSize).field("color", &Text::color);
}

void Selectable::inspect(Inspector<Selectable>& t) {
    t.field("interactable", &Selectable::interactable);
}

void Button::inspect(Inspector<Button>& t) {
    t.inherit<Selectable>().op("press", &Button::press);
}

bool Button::press() {
    if (!acceptsInput()) return false;
    onClick.invoke();
    return true;
}

void Slider::inspect(Inspector<Slider>& t) {
    t.inherit<Selectable>()
        .property("value", &Slider::value, &Slider::setValue)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers);
}

float Slider::constrain(float v) const {
    // std::clamp needs its low bound first, and a slider may run backwards: with minValue 10 and
    // maxValue 0, an input of 12 becomes 10.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    const float next = constrain(v);
    // Compared after constraining, so pushing past an end notifies nobody, and a listener that
    // sets the same value again does not loop.
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A reversed slider still works: from 10 to 0, a value of 7.5
    // gives 0.25.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void InputField::inspect(Inspector<InputField>& t) {
    t.inherit<Selectable>()
        .property("text", &InputField::text, &InputField::setText)
        .field("characterLimit", &InputField::characterLimit);
}

void InputField::setText(std::string text) {
    if (characterLimit > 0 && text.size() > static_cast<std::size_t>(characterLimit))
        text.resize(static_cast<std::size_t>(characterLimit));
    // Tested after the cut, so text that shortens to what is already there raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.invoke(text_);
}

void InputField::type(std::string_view characters) {
    for (char c : characters) {
        // Checked for each character against the current text, since a change listener may have
        // replaced it in between.
        if (characterLimit > 0 && text_.size() >= static_cast<std::size_t>(characterLimit)) break;
        text_.push_back(c);
        onValueChanged.invoke(text_);
    }
    // Fires even when the limit let no character in or none were given.
    onEndEdit.invoke(text_);
}

void ScrollRect::inspect(Inspector<ScrollRect>& t) {
    t.field("content", &ScrollRect::content)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("normalizedPosition", &ScrollRect::normalizedPosition);
}

}  // namespace engine
