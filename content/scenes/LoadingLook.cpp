/*
 * Assembles the shared look of the loading screens from plain images, labels and a slider. Each
 * builder hangs its objects under the parent it is given, and most return the piece the caller
 * goes on to fill or move. Decorative images ignore the pointer; only the full-screen background
 * that `dress` sets up is made to catch it.
 */
#include "content/scenes/LoadingLook.h"

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/myfill.h"

namespace content::loading {

using engine::GameObject;
namespace colors = hud::colors;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec4 kNight{0.025f, 0.05f, 0.09f, 1.0f};
const glm::vec4 kGlowBlue{0.22f, 0.45f, 0.85f, 0.35f};

}  // namespace

GameObject& backdrop(engine::Engine& e, GameObject& parent, const std::string& name) {
    GameObject& screen = hud::screen(e, parent, name, kNight);
    dress(e, screen);
    return screen;
}

void dress(engine::Engine& e, GameObject& screen) {
    auto* image = screen.getComponent<engine::Image>();
    // A screen passed straight to `dress` may lack an image, whereas one that has it is
    // recoloured.
    if (!image) image = &screen.addComponent<engine::Image>();
    image->color = kNight;
    // The background takes pointer hits, so that widgets behind the screen cannot be clicked
    // through it.
    image->raycastTarget = true;
    hud::image(e, screen, "Glow", kCentre, {0, 120}, {1900, 1000}, "glow", kGlowBlue)
        .raycastTarget = false;
    // On a canvas 1080 units high, 40 below the middle is 500 from the bottom, which is where the
    // top of "Ground" lies.
    hud::image(e, screen, "Horizon", kCentre, {0, -40}, {1920, 4}, "bar",
               {colors::kRim.r, colors::kRim.g, colors::kRim.b, 0.18f})
        .raycastTarget = false;
    hud::image(e, screen, "Ground", {0.5f, 0.0f}, {0, 0}, {1920, 500}, "",
               {0.02f, 0.035f, 0.06f, 0.85f})
        .raycastTarget = false;
}

// `size` scales boxes, fonts and the gap together: 0.5 gives a 75-point title with a 20-point
// tagline 55 units below `y`. Fractional font sizes are cut down to whole numbers.
void title(engine::Engine& e, GameObject& parent, float y, float size) {
    hud::label(e, parent, "Title", kCentre, {0, y}, {1400 * size, 190 * size}, "PROPWASH",
               static_cast<int>(150 * size), true, colors::kAmber);
    hud::label(e, parent, "Tagline", kCentre, {0, y - 110 * size}, {1200 * size, 60 * size},
               "ARCADE FLIGHT", static_cast<int>(40 * size), true, colors::kMuted);
}

GameObject& spinner(engine::Engine& e, GameObject& parent, const std::string& name,
                    glm::vec2 position, float size, float degreesPerSecond) {
    GameObject& go = e.createObject(name, &parent);
    auto& rt = go.addComponent<engine::RectTransform>();
    rt.anchorAt(kCentre);
    rt.anchoredPosition = position;
    rt.sizeDelta = {size, size};
    hud::image(e, go, "Blade", kCentre, {0, 0}, {size * 0.16f, size}, "bar", colors::kText)
        .raycastTarget = false;
    hud::image(e, go, "Hub", kCentre, {0, 0}, {size * 0.3f, size * 0.3f}, "circle", colors::kAmber)
        .raycastTarget = false;
    // The component sits on the parent of blade and hub, not on either image, so both belong to
    // the one object it acts on.
    go.addComponent<game::myfill>().degreesPerSecond = degreesPerSecond;
    return go;
}

engine::Slider& bar(engine::Engine& e, GameObject& parent, const std::string& name,
                    glm::vec2 position, float width) {
    GameObject& go = makePanel(e, parent, name, kCentre, position, {width, 36},
                               {colors::kRim.r, colors::kRim.g, colors::kRim.b, 0.25f});
    go.getComponent<engine::Image>()->sprite = "bar_track";
    auto& slider = go.addComponent<engine::Slider>();
    slider.interactable = false;
    // A slider that is not interactable is tinted with its disabled colour; white leaves the bar's
    // own colours unchanged.
    slider.disabledColor = glm::vec4(1.0f);  // a gauge, not a greyed-out control
    // Starts the gauge empty without telling any listener of a change.
    slider.setValueWithoutNotify(0.0f);
    return slider;
}

engine::Text& status(engine::Engine& e, GameObject& parent, const std::string& name,
                     glm::vec2 position, const std::string& text, int fontSize) {
    return hud::label(e, parent, name, kCentre, position, {1400, 60}, text, fontSize, true,
                      colors::kMuted);
}

// Returns the window, not the full-screen object around it, so hiding the whole notice means
// hiding the window's parent. The window's centre drops by half its height: 600 high puts it at
// -200 and its top edge at 100, as for any other height.
GameObject& notice(engine::Engine& e, GameObject& parent, const std::string& name,
                   const std::string& title, const std::string& body, glm::vec2 size,
                   float footer) {
    GameObject& dim = hud::screen(e, parent, name);
    // Its top stays under the title and tagline of the screen behind it.
    GameObject& win =
        hud::panel(e, dim, "Window", {0.5f, 0.5f}, {0, 100 - size.y / 2}, size, colors::kGlass);
    hud::image(e, win, "TitleBar", {0.5f, 1.0f}, {0, -14}, {size.x - 28, 96}, "bar",
               colors::kNeutral)
        .raycastTarget = false;
    hud::label(e, win, "Title", {0.5f, 1.0f}, {0, -20}, {size.x - 60, 84}, title, 52, true);
    constexpr float kUnderTitle = 130.0f;
    // The body fills what the title and `footer` leave: 600 high with a footer of 120 gives 350.
    // `size.y` must exceed 130 plus `footer`, or the height is no longer positive.
    engine::Text& text =
        hud::label(e, win, "Body", {0.5f, 1.0f}, {0, -kUnderTitle},
                   {size.x - 100, size.y - kUnderTitle - footer}, body, 32, false, colors::kText);
    text.alignment = engine::TextAnchor::MiddleCenter;
    return win;
}

// Draws the plane from above with its nose to the right. The body spans -75 to 75 and the trail
// -225 to -75, so the trail begins at the tail end and reaches outside the 160-wide rectangle;
// allow for that on the left when placing it.
GameObject& planeGlyph(engine::Engine& e, GameObject& parent, const std::string& name,
                       glm::vec2 anchor, glm::vec2 position) {
    GameObject& go = e.createObject(name, &parent);
    auto& rt = go.addComponent<engine::RectTransform>();
    rt.anchorAt(anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = {160, 130};
    const glm::vec4 ink = colors::kText;
    hud::image(e, go, "Body", kCentre, {0, 0}, {150, 24}, "bar", ink).raycastTarget = false;
    hud::image(e, go, "Wing", kCentre, {14, 0}, {34, 130}, "bar", ink).raycastTarget = false;
    hud::image(e, go, "Tail", kCentre, {-62, 0}, {18, 56}, "bar", ink).raycastTarget = false;
    hud::image(e, go, "Trail", kCentre, {-150, 0}, {150, 8}, "bar",
               {colors::kAmber.r, colors::kAmber.g, colors::kAmber.b, 0.6f})
        .raycastTarget = false;
    return go;
}

}  // namespace content::loading
