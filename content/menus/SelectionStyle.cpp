/*
 * Builds the shared parts of the selection screens. Each function creates its objects under the
 * given parent, styles them and returns the part the caller goes on working with, which is often
 * an inner one: the window of a modal, the number of a coin read-out, the fill of a stat bar. No
 * function here binds a click or keeps state, so actions and later values are up to the caller.
 * Decorative images have their raycast target switched off so that they do not take the pointer
 * from the controls.
 */
#include "content/menus/SelectionStyle.h"

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "engine/ui/RectTransform.h"

namespace content::selection {

using engine::GameObject;
namespace colors = hud::colors;

GameObject& backdrop(engine::Engine& e, GameObject& parent) {
    GameObject& go = hud::screen(e, parent, "Backdrop", {0.03f, 0.06f, 0.11f, 1.0f});
    hud::image(e, go, "Light", kCentre, {0, 60}, {1800, 1000}, "glow", {0.16f, 0.3f, 0.5f, 0.55f})
        .raycastTarget = false;
    // At 2400 wide the shadow runs 240 past each side of the 1920 reference width, which keeps its
    // soft ends out of view.
    hud::image(e, go, "Floor", kBottom, {0, -200}, {2400, 520}, "shadow", {0.0f, 0.0f, 0.0f, 0.45f})
        .raycastTarget = false;
    return go;
}

engine::Text& screenTitle(engine::Engine& e, GameObject& parent, const std::string& text) {
    engine::Text& title =
        hud::label(e, parent, "Title", kTop, {0, -36}, {1100, 90}, text, 60, true, colors::kText);
    // The rule is a child of the title, so it follows when the title is moved or hidden.
    hud::image(e, title.gameObject(), "Rule", kBottom, {0, -8}, {360, 8}, "bar", colors::kAmber)
        .raycastTarget = false;
    return title;
}

// The button does nothing until the caller binds its click.
engine::Button& backButton(engine::Engine& e, GameObject& parent) {
    return hud::button(e, parent, "BackButton", kTopLeft, {40, -36}, {240, 90}, "BACK",
                       colors::kNeutral, "arrow_left");
}

GameObject& page(engine::Engine& e, GameObject& parent, const std::string& name) {
    GameObject& go = e.createObject(name, &parent);
    // Stretched over the parent, so children anchored to an edge or corner of the page land where
    // they would if placed on the parent directly.
    go.addComponent<engine::RectTransform>().stretch();
    return go;
}

GameObject& notice(engine::Engine& e, GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 position, const std::string& text) {
    // The bar has a fixed size and the text gets 780 of its 820 width, so a notice has to be short
    // enough for that.
    GameObject& go = hud::panel(e, parent, name, anchor, position, {820, 84}, colors::kGlassLight);
    hud::label(e, go, "Text", kCentre, {0, 0}, {780, 70}, text, 32, true, colors::kAmber);
    go.setActive(false);
    return go;
}

// The window is returned, but the object to show or hide is its parent, the dimmed screen.
// Activating the window alone leaves the modal hidden.
GameObject& modal(engine::Engine& e, GameObject& parent, const std::string& name,
                  const std::string& title, glm::vec2 size) {
    GameObject& dim = hud::screen(e, parent, name);
    GameObject& win = hud::panel(e, dim, "Window", kCentre, {0, 0}, size, colors::kGlass);
    // The bar is 28 narrower than the window, 14 on each side to match the gap above it. A window
    // 1000 wide gets a bar of 972 and a title of 940, so size.x has to be well above 60.
    hud::image(e, win, "TitleBar", kTop, {0, -14}, {size.x - 28, 96}, "bar", colors::kNeutral)
        .raycastTarget = false;
    hud::label(e, win, "Title", kTop, {0, -20}, {size.x - 60, 84}, title, 52, true);
    // No back button is passed because the caller adds the window's buttons only after this
    // returns.
    makeNavigable(dim);
    dim.setActive(false);
    return win;
}

engine::Text& coinReadout(engine::Engine& e, GameObject& parent, const std::string& name,
                          glm::vec2 position) {
    GameObject& box = hud::panel(e, parent, name, kTopRight, position, {300, 84});
    hud::image(e, box, "Icon", {0.0f, 0.5f}, {44, 0}, {54, 54}, "coin", colors::kGold)
        .raycastTarget = false;
    engine::Text& value = hud::label(e, box, "Value", {1.0f, 0.5f}, {-24, 0}, {200, 70}, "0", 40,
                                     true, colors::kGold);
    // Right-aligned, so the last digit stays in place and a longer balance grows towards the icon.
    // The text reads 0 until the caller or a component writes to it.
    value.alignment = engine::TextAnchor::MiddleRight;
    return value;
}

engine::Image& statBar(engine::Engine& e, GameObject& parent, const std::string& name,
                       glm::vec2 position, float width, const std::string& caption) {
    GameObject& row = e.createObject(name, &parent);
    // The row, caption, track and fill all take the same width, which keeps their edges in line.
    auto& rt = row.addComponent<engine::RectTransform>();
    rt.anchorAt({0.5f, 1.0f});
    rt.anchoredPosition = position;
    rt.sizeDelta = {width, 70};
    engine::Text& c = hud::label(e, row, "Caption", {0.0f, 1.0f}, {0, 0}, {width, 34}, caption, 26,
                                 true, colors::kMuted);
    c.alignment = engine::TextAnchor::MiddleLeft;
    hud::image(e, row, "Track", {0.5f, 0.0f}, {0, 6}, {width, 20}, "bar", {1.0f, 1.0f, 1.0f, 0.12f})
        .raycastTarget = false;
    engine::Image& fill =
        hud::image(e, row, "Fill", {0.5f, 0.0f}, {0, 6}, {width, 20}, "bar", colors::kAmber);
    fill.raycastTarget = false;
    fill.imageType = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    // Starts empty. The fill lies exactly over the track and is cut by this fraction, so 0.5 on a
    // bar 400 wide shows 200.
    fill.fillAmount = 0.0f;
    return fill;
}

}  // namespace content::selection
