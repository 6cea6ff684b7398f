#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace game {

// One slice of the lucky wheel: its label (may be empty), its picture, its weight in the draw
// and its colour.
struct SpinItem {
    std::string text;
    std::string icon;
    int chance = 1;
    glm::vec4 color{1.0f};
};

}  // namespace game
