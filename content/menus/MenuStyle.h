#pragma once

#include <string>

#include "content/gameplay/HudStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace content::menus {

// The menus' building blocks, in the flight display's look (content/gameplay/HudStyle.h):
// glass panels with a bright rim, amber for what the player acts on. Sizes are
// reference-resolution pixels (1920 x 1080).

namespace colors = hud::colors;
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline const glm::vec4 kWindow{0.05f, 0.08f, 0.12f, 1.0f};  // a modal window: opaque

// A modal panel: a dimmed screen `name` (which takes the pointer and the keyboard) holding a
// centred glass window "Window" with a title bar; hidden until something shows it. Returns the
// window; the screen is its parent. Give it its back button with `backOnEscape`.
engine::GameObject& modal(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                          const std::string& title, glm::vec2 size, glm::vec4 accent);
// Esc (a controller's B, Back) presses `back` on the modal of `window`.
void backOnEscape(engine::GameObject& window, engine::Button& back);
// The round close button at a window's top right corner ("CloseButton").
engine::Button& closeButton(engine::Engine& e, engine::GameObject& window);

// A click on `close` presses `back` (so both do all that Back does).
void closesLikeBack(engine::Button& close, engine::Button& back);

// A square button with a large icon above its caption.
engine::Button& tile(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     const std::string& caption, const std::string& icon, glm::vec4 color);
// A caption above a group of controls: small, muted, bold, left aligned.
engine::Text& sectionTitle(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                           glm::vec2 anchor, glm::vec2 position, float width,
                           const std::string& text);
// A one-line text input with its "Text" and "Placeholder" children.
engine::InputField& inputField(engine::Engine& e, engine::GameObject& parent,
                               const std::string& name, glm::vec2 anchor, glm::vec2 position,
                               glm::vec2 size, const std::string& placeholder);

// A scene editor's "set active" binding: a click shows (or hides) `target`.
void setActiveOnClick(engine::Button& button, engine::GameObject& target, bool active);
// A slow pulse that draws the eye (first-run pointers, the day to claim).
void pulse(engine::GameObject& go, float scale = 1.08f, float seconds = 0.6f);

}  // namespace content::menus
