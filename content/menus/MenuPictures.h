#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace content::menus {

// The menus' pictures, drawn from the interface's shapes in the game's style: pilots'
// portraits, country flags with their greetings, the daily reward's prizes and the lottery's
// cards. Each has a name ("pilot3", "flag5", ...) by which game code picks it, as a sprite.

inline constexpr int kPilots = 6;
inline constexpr int kFlags = 8;

std::vector<std::string> pilotNames();
std::vector<std::string> flagNames();
// The greeting of each flag, in its language.
const std::vector<std::string>& greetingTexts();
// The daily reward's seven days: the picture of each day's prize.
std::vector<std::string> dayPrizeNames();
std::vector<std::string> cardNames();  // the lottery's ten cards, by card number

// Draws a picture into `box` (stretched over it).
void drawPilot(engine::Engine& e, engine::GameObject& box, int index);
void drawFlag(engine::Engine& e, engine::GameObject& box, int index);
void drawDayPrize(engine::Engine& e, engine::GameObject& box, const std::string& name);
void drawCard(engine::Engine& e, engine::GameObject& box, int card);

// An image whose sprite chooses one of `names`, each drawn by `draw` (see SpriteArt); it
// shows `names[0]` at first.
engine::Image& pictureSwitch(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                             glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                             const std::vector<std::string>& names,
                             void (*draw)(engine::Engine&, engine::GameObject&, int));
// The same for the daily prizes, drawn by name.
engine::Image& dayPrizeSwitch(engine::Engine& e, engine::GameObject& parent,
                              const std::string& name, glm::vec2 anchor, glm::vec2 position,
                              glm::vec2 size);

}  // namespace content::menus
