/*
 * Makes the display's widgets in one common look, on top of the plain panels, texts and buttons of
 * the wiring helpers. `image` is the base: framed panels, button icons and figure icons go through
 * it, while `label` does the same for text. Each function attaches its widget to the given parent
 * and returns a reference, through which callers adjust it further or bind it. Buttons also
 * measure their caption, so that it fits beside an optional icon.
 */
#include "content/gameplay/HudStyle.h"

#include <algorithm>

#include "content/Wiring.h"
#include "engine/ui/RectTransform.h"

namespace content::hud {

using engine::GameObject;

engine::Image& image(engine::Engine& e, GameObject& parent, const std::string& name,
                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     const std::string& sprite, glm::vec4 color) {
    GameObject& go = makePanel(e, parent, name, anchor, position, size, color);
    auto& img = *go.getComponent<engine::Image>();
    img.sprite = sprite;
    return img;
}

// Returns the rim, not the body, so what callers add becomes a sibling of "Body" and comes after
// it. The rim is 6 units larger in each direction: a 300 by 80 panel gets a 306 by 86 rim, showing
// 3 units on each side.
GameObject& panel(engine::Engine& e, GameObject& parent, const std::string& name, glm::vec2 anchor,
                  glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    // The rim is the panel's own picture one shade brighter, just larger, drawn first.
    GameObject& rim = image(e, parent, name, anchor, position, size + glm::vec2(6.0f),
                            "panel_frame", colors::kRim)
                          .gameObject();
    rim.getComponent<engine::Image>()->color.a = 0.35f;
    GameObject& body =
        image(e, rim, "Body", {0.5f, 0.5f}, {0, 0}, size, "panel", color).gameObject();
    // The body takes pointer hits, unlike the decorations, for which callers switch this off.
    body.getComponent<engine::Image>()->raycastTarget = true;
    return rim;
}

engine::Text& label(engine::Engine& e, GameObject& parent, const std::string& name,
                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const std::string& text,
                    int fontSize, bool bold, glm::vec4 color) {
    engine::Text& t = makeText(e, parent, name, anchor, position, size, text, fontSize);
    t.bold = bold;
    t.color = color;
    return t;
}

namespace {

// The largest font size up to `wanted` at which a bold caption fits on one line of `width`:
// the bold capitals of the interface's font are at most 0.85 of the size wide (W and M 1.1;
// I and J much less), spaces about a third.
int fittingFontSize(const std::string& text, float width, int wanted) {
    // Worked case: "JOYSTICK" has eight capitals, 8 * 0.85 = 6.8 ems. In 267.4 units that gives
    // 39, below the 54 wanted on a button 130 high, so 39 is used.
    float ems = 0.0f;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a multi-byte
        // character once, at its first byte.
        if ((c & 0xC0) == 0x80) continue;  // inside a character
        ems += c == ' ' ? 0.35f : (c == 'W' || c == 'M') ? 1.1f : 0.85f;
    }
    // An empty caption has no width and would divide by zero below.
    if (ems <= 0.0f) return wanted;
    // The cast rounds down, which keeps the text within the width. The floor of 12 takes
    // precedence over both the fit and `wanted`.
    return std::max(12, std::min(wanted, static_cast<int>(width / ems)));
}

}  // namespace

engine::Button& button(engine::Engine& e, GameObject& parent, const std::string& name,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       const std::string& text, glm::vec4 color, const std::string& icon) {
    engine::Button& b = makeButton(e, parent, name, anchor, position, size, text, color);
    b.gameObject().getComponent<engine::Image>()->sprite = "button";
    b.highlightedColor = {1.08f, 1.08f, 1.08f, 1.0f};
    // The caption is found as the first child, so it is fetched before the icon is added, and
    // `makeButton` must create it first.
    auto* caption = b.gameObject().child(0).getComponent<engine::Text>();
    caption->bold = true;
    caption->color = colors::kText;
    // The caption keeps to the space beside the icon, with a margin at either end.
    const float margin = size.y * 0.08f;
    // `left` is where the caption may begin. On a button 100 high it is 8 without an icon, and 22
    // + 62 + 10 = 94 with one.
    float left = margin;
    if (!icon.empty()) {
        const float side = size.y * 0.62f;
        engine::Image& glyph = image(e, b.gameObject(), "Icon", {0.0f, 0.5f}, {size.y * 0.22f, 0},
                                     {side, side}, icon, colors::kText);
        glyph.raycastTarget = false;
        left = size.y * 0.22f + side + size.y * 0.1f;
    }
    auto* rt = caption->gameObject().getComponent<engine::RectTransform>();
    // The width is relative to the button's, and the shift makes up for the unequal ends. For 460
    // by 100 with an icon: -102 leaves 358 units, moved right by 43, so the caption runs from 94
    // to 452.
    rt->sizeDelta.x = -(left + margin);
    rt->anchoredPosition.x = (left - margin) * 0.5f;
    caption->fontSize =
        fittingFontSize(text, size.x - left - margin, static_cast<int>(size.y * 0.42f));
    return b;
}

// Stretches over its parent, so it needs no size. It is left active; callers that want it hidden
// at first do so themselves.
GameObject& screen(engine::Engine& e, GameObject& parent, const std::string& name,
                   glm::vec4 color) {
    GameObject& go = e.createObject(name, &parent);
    go.addComponent<engine::RectTransform>().stretch();
    go.addComponent<engine::Image>().color = color;
    return go;
}

// Returns the value's text, not the row, for the caller to keep and update; it reads "0" until
// then. `y` is measured from the parent's top edge, so rows further down have more negative
// values.
engine::Text& figure(engine::Engine& e, GameObject& parent, const std::string& name, float y,
                     const std::string& caption, const std::string& icon) {
    GameObject& row =
        makePanel(e, parent, name, {0.5f, 1.0f}, {0, y}, {620, 58}, {1.0f, 1.0f, 1.0f, 0.06f});
    row.getComponent<engine::Image>()->sprite = "bar";
    // With an icon, which ends at 18 + 40 = 58, the caption starts at 70 instead of 24.
    float captionX = 24.0f;
    if (!icon.empty()) {
        image(e, row, "Icon", {0.0f, 0.5f}, {18, 0}, {40, 40}, icon, colors::kGold).raycastTarget =
            false;
        captionX = 70.0f;
    }
    engine::Text& c = label(e, row, "Caption", {0.0f, 0.5f}, {captionX, 0}, {330, 50}, caption, 30,
                            false, colors::kMuted);
    c.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& v =
        label(e, row, "Value", {1.0f, 0.5f}, {-24, 0}, {260, 50}, "0", 34, true, colors::kText);
    // Right alignment holds the last digit in place, so longer numbers grow towards the caption.
    v.alignment = engine::TextAnchor::MiddleRight;
    return v;
}

}  // namespace content::hud
