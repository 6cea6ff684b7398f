#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace content::loading {

// The look shared by the start-up and loading screens, in the heads-up display's style (deep
// night-blue glass, a bright rim, warm amber for what moves): a full-screen backdrop, the game's
// title, a propeller spinner, a progress bar and a status line. Sizes are reference-resolution
// pixels (1920 x 1080).

// A full-screen opaque backdrop "name" with a soft glow and a horizon line: drawn from the first
// frame, so a screen built on it is never black. It takes the pointer, so nothing under it can be
// pressed. Its children go on the returned object.
engine::GameObject& backdrop(engine::Engine& e, engine::GameObject& parent,
                             const std::string& name);
// The same backdrop on an object that is already full-screen (a scene's canvas), so that a
// scene's own objects sit right under its canvas ("Menu/PlayButton").
void dress(engine::Engine& e, engine::GameObject& screen);

// The game's name in large amber letters ("Title") with a line under it ("Tagline").
void title(engine::Engine& e, engine::GameObject& parent, float y, float size = 1.0f);

// A two-bladed propeller "name" with its hub, turning by the `myfill` component it carries
// (`degreesPerSecond` of game time).
engine::GameObject& spinner(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                            glm::vec2 position, float size, float degreesPerSecond);

// A progress bar "name" (a slider from 0 to 1 the player cannot move) `width` wide.
engine::Slider& bar(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                    glm::vec2 position, float width);

// A status line in the muted text colour.
engine::Text& status(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                     glm::vec2 position, const std::string& text, int fontSize = 34);

// A modal notice: a dimmed screen `name` holding a glass window "Window" (below the title of a
// loading screen) with a title bar, `title` and the lines of `body` ("Body") above the last
// `footer` pixels of the window, which are left for its buttons. Returns the window, where its
// buttons go; the screen is its parent.
engine::GameObject& notice(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                           const std::string& title, const std::string& body, glm::vec2 size,
                           float footer = 170.0f);

// A small plane seen from above, nose to the right ("name"), drawn in the text colour.
engine::GameObject& planeGlyph(engine::Engine& e, engine::GameObject& parent,
                               const std::string& name, glm::vec2 anchor, glm::vec2 position);

}  // namespace content::loading
