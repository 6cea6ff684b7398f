#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace content::hud {

// The flight interface's look: dark translucent glass panels with a thin bright rim, warm
// amber for what the player acts on, and a small palette for the gauges and messages. Sizes
// are reference-resolution pixels (1920 x 1080); sprite names are the renderer's (see
// engine/render/gl/TexturePatterns.h).
namespace colors {
inline const glm::vec4 kGlass{0.04f, 0.07f, 0.11f, 0.82f};
inline const glm::vec4 kGlassLight{0.1f, 0.16f, 0.24f, 0.9f};
inline const glm::vec4 kRim{0.55f, 0.8f, 1.0f, 0.9f};
inline const glm::vec4 kText{0.93f, 0.96f, 1.0f, 1.0f};
inline const glm::vec4 kMuted{0.62f, 0.72f, 0.82f, 1.0f};
inline const glm::vec4 kAmber{1.0f, 0.72f, 0.15f, 1.0f};
inline const glm::vec4 kGo{0.2f, 0.68f, 0.3f, 1.0f};
inline const glm::vec4 kStop{0.78f, 0.2f, 0.16f, 1.0f};
inline const glm::vec4 kNeutral{0.26f, 0.38f, 0.52f, 1.0f};
inline const glm::vec4 kBoost{0.3f, 0.7f, 1.0f, 1.0f};
inline const glm::vec4 kControl{1.0f, 1.0f, 1.0f, 0.35f};
inline const glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};
}  // namespace colors

// An image-only element: `sprite` tinted with `color`.
engine::Image& image(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     const std::string& sprite, glm::vec4 color);

// A rounded glass panel with its rim; its children go on the returned object.
engine::GameObject& panel(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                          glm::vec4 color = colors::kGlass);

// A label in the HUD's text colour.
engine::Text& label(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const std::string& text,
                    int fontSize = 36, bool bold = false, glm::vec4 color = colors::kText);

// A rounded button with a bold label; `icon`, when given, is drawn left of the label.
engine::Button& button(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       const std::string& text, glm::vec4 color, const std::string& icon = "");

// A full-screen dimmer behind a panel; it takes the pointer, so the flight controls under it
// cannot be pressed.
engine::GameObject& screen(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                           glm::vec4 color = {0.0f, 0.0f, 0.0f, 0.55f});

// A figure row of a result panel: the caption on the left, the value ("Value") on the right;
// returns the value's text.
engine::Text& figure(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                     float y, const std::string& caption, const std::string& icon = "");

}  // namespace content::hud
