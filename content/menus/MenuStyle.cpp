/*
 * Puts together the menus' shared widgets from the flight display's parts: modal windows, tiles,
 * captions, text inputs and small click bindings. A panel starts with modal(), which returns the
 * window; its parent is the dimmed screen that gets shown, hidden and navigated. Its back button
 * can only be made afterwards, so backOnEscape() and closesLikeBack() connect it in a later step.
 */
#include "content/menus/MenuStyle.h"

#include "content/Wiring.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"

namespace content::menus {

using engine::GameObject;

GameObject& modal(engine::Engine& e, GameObject& parent, const std::string& name,
                  const std::string& title, glm::vec2 size, glm::vec4 accent) {
    GameObject& dim = hud::screen(e, parent, name, {0.0f, 0.0f, 0.0f, 0.6f});
    // Opaque: what lies under a panel does not show through it.
    GameObject& win = hud::panel(e, dim, "Window", kCentre, {0, 0}, size, kWindow);
    hud::image(e, win, "TitleBar", {0.5f, 1.0f}, {0, -14}, {size.x - 28, 96}, "bar", accent)
        .raycastTarget = false;
    hud::label(e, win, "Title", {0.5f, 1.0f}, {0, -20}, {size.x - 220, 84}, title, 54, true);
    makeNavigable(dim);
    // Hidden only once it is complete, so callers fill the window while its screen is inactive and
    // show the screen, not the window.
    dim.setActive(false);
    return win;
}

void backOnEscape(GameObject& window, engine::Button& back) {
    // `window` must be what modal() returned, because its parent is taken to be the screen.
    makeNavigable(*window.parent(), &back);
}

engine::Button& closeButton(engine::Engine& e, GameObject& window) {
    engine::Button& close = hud::button(e, window, "CloseButton", {1.0f, 1.0f}, {-30, -24},
                                        {76, 76}, "", colors::kStop, "close");
    // The icon alone, centred.
    if (GameObject* icon = close.gameObject().findChild("Icon"))
        if (auto* rt = icon->getComponent<engine::RectTransform>()) {
            rt->anchorAt(kCentre);
            rt->anchoredPosition = {0, 0};
        }
    return close;
}

void closesLikeBack(engine::Button& close, engine::Button& back) {
    // Handles keep the click harmless if the back button is destroyed first. Pressing it, rather
    // than copying its action, also covers listeners added to it later.
    engine::Handle<engine::Button> handle(back);
    close.onClick.addListener([handle] {
        if (engine::Button* b = handle.get()) b->press();
    });
}

engine::Button& tile(engine::Engine& e, GameObject& parent, const std::string& name,
                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     const std::string& caption, const std::string& icon, glm::vec4 color) {
    engine::Button& b = hud::button(e, parent, name, anchor, position, size, "", color);
    GameObject& go = b.gameObject();
    // All inner measures follow the height. A tile 300 high gets an icon of 138 set 30 below the
    // top, and a caption box 90 high whose lower edge is 24 above the bottom.
    const float side = size.y * 0.46f;
    hud::image(e, go, "Icon", {0.5f, 1.0f}, {0, -size.y * 0.1f}, {side, side}, icon, colors::kText)
        .raycastTarget = false;
    // The button is made with an empty caption, and its label is expected as child 0; a different
    // child order in hud::button would break this.
    engine::Text& text = *go.child(0).getComponent<engine::Text>();
    text.text = caption;
    text.fontSize = static_cast<int>(size.y * 0.145f);
    auto* rt = text.gameObject().getComponent<engine::RectTransform>();
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 0.0f};
    rt->pivot = {0.5f, 0.0f};
    rt->anchoredPosition = {0, size.y * 0.08f};
    // The anchors span the tile's width, so -16 means 16 narrower than the tile, 8 at each side.
    rt->sizeDelta = {-16, size.y * 0.3f};
    return b;
}

engine::Text& sectionTitle(engine::Engine& e, GameObject& parent, const std::string& name,
                           glm::vec2 anchor, glm::vec2 position, float width,
                           const std::string& text) {
    engine::Text& t =
        hud::label(e, parent, name, anchor, position, {width, 44}, text, 28, true, colors::kMuted);
    t.alignment = engine::TextAnchor::MiddleLeft;
    return t;
}

engine::InputField& inputField(engine::Engine& e, GameObject& parent, const std::string& name,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                               const std::string& placeholder) {
    GameObject& go =
        hud::image(e, parent, name, anchor, position, size, "panel", colors::kGlassLight)
            .gameObject();
    auto& field = go.addComponent<engine::InputField>();
    field.characterLimit = 24;
    // Text and hint share one box, 20 in from each side and 5 from top and bottom: a field of 520
    // x 80 leaves 480 x 70.
    engine::Text& text =
        hud::label(e, go, "Text", kCentre, {0, 0}, size - glm::vec2(40, 10), "", 38, true);
    text.alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& hint = hud::label(e, go, "Placeholder", kCentre, {0, 0}, size - glm::vec2(40, 10),
                                    placeholder, 34, false, colors::kMuted);
    hint.alignment = engine::TextAnchor::MiddleLeft;
    return field;
}

void setActiveOnClick(engine::Button& button, GameObject& target, bool active) {
    engine::Handle<GameObject> handle(target);
    button.onClick.addListener([handle, active] {
        if (GameObject* go = handle.get()) go->setActive(active);
    });
}

void pulse(GameObject& go, float scale, float seconds) {
    // Every call adds another Tween, so call it once per object.
    auto& tween = go.addComponent<engine::Tween>();
    tween.kind = engine::TweenKind::Scale;
    tween.from = glm::vec3(1.0f);
    tween.to = glm::vec3(scale, scale, 1.0f);
    tween.duration = seconds;
}

}  // namespace content::menus
