#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

// The look the selection screens (level selection, the hangars, the skins screen) share, in the
// flight interface's style: dark glass over a deep blue backdrop, amber for what the player
// acts on. Sizes are reference-resolution pixels (1920 x 1080).
namespace content::selection {

inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

// A full-screen backdrop "Backdrop": deep blue with a soft light behind the middle.
engine::GameObject& backdrop(engine::Engine& e, engine::GameObject& parent);

// The screen's title "Title" at the top, with an amber rule under it.
engine::Text& screenTitle(engine::Engine& e, engine::GameObject& parent, const std::string& text);

// The back button "BackButton" in the top-left corner.
engine::Button& backButton(engine::Engine& e, engine::GameObject& parent);

// A full-screen object `name` that holds one page of a screen (it takes no pointer itself).
engine::GameObject& page(engine::Engine& e, engine::GameObject& parent, const std::string& name);

// A short notice `name` in a glass bar (its text is child "Text"), hidden until shown.
engine::GameObject& notice(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                           glm::vec2 anchor, glm::vec2 position, const std::string& text);

// A modal panel: a dimmed screen `name` with a centred glass window ("Window") and its title
// bar; the keyboard works it, Esc pressing `back` once it is given. Hidden until shown.
// Returns the window.
engine::GameObject& modal(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                          const std::string& title, glm::vec2 size);

// The coin balance read-out "Coins" in the top-right corner (the value is child "Value").
engine::Text& coinReadout(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                          glm::vec2 position);

// A stat bar: the caption, the track and its fill ("Fill", filled horizontally) on a row
// `name`; returns the fill.
engine::Image& statBar(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                       glm::vec2 position, float width, const std::string& caption);

}  // namespace content::selection
