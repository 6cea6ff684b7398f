#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Assets.h"

namespace engine::gl {

// An RGBA picture in memory, 8 bits a channel, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h) * 4, 0) {}
    void set(int x, int y, glm::vec4 color);
    glm::vec4 get(int x, int y) const;
};

// The picture a texture descriptor stands for: `pattern` draws with `color` and `secondColor`
// at `width` x `height` (clamped to 1..2048). Every pattern tiles seamlessly. The patterns:
//   plain      the colour
//   checker    8 x 8 squares of the two colours
//   stripes    8 bands across v;            hazard   diagonal bands (warning stripes)
//   gradient   colour at the bottom to the second colour at the top
//   noise      soft cloudy blend of the two colours
//   grass      speckled turf;  sand   fine grain with wind ripples;  snow   bright crust
//   rock       ridged stone;   water  rippled bands;  dirt   mottled earth
//   asphalt    dark grain;     concrete   slabs with joints (second colour: the joints)
//   runway     asphalt with edge lines, a dashed centre line and threshold bars along v
//   road       asphalt with a dashed centre line and edge lines along v
//   windows    a facade: wall (colour) with a grid of windows (second colour), some lit
//   bricks     courses of bricks with mortar (second colour);  planks   wooden boards
//   metal      brushed metal;  panels   riveted panel lines (aircraft skins)
//   camo       blotches of the two colours
//   arrow      chevrons pointing along +u (scrolling arrows)
//   propblur   a translucent disc with blade bands (a spinning propeller)
//   soft       a round soft-edged dot fading out (particles)
//   circle     a hard disc, transparent around it
//   clouds     white cloud puffs in the alpha channel
// An unknown pattern draws as plain.
Pixels texturePixels(const Texture& texture);

// A picture for an interface image's `sprite` name, drawn in white and grey so that the
// image's colour tints it (a coin is drawn gold). `border` is how many pixels of each edge
// keep their size when the sprite is stretched (nine-slice), 0 for none.
struct SpritePicture {
    Pixels pixels;
    int border = 0;
};
// Names are split into words ("btn_PlayAgain": btn, play, again) and matched by the words'
// beginnings (keys under four letters whole), first match wins:
//   panel|bg|background|button|btn|frame|window|box|popup|dialog (a rounded panel),
//   coin, star, heart, lock, gear|setting, play, pause, close|cross|exit, check|tick,
//   joystick|stick|thumb, ring, circle|round|dot|knob|handle, arrow|left|right|up|down
//   (pointing that way; up when none), glow|shadow|vignette (soft), bar|fill|slider|track
//   (rounded bar). Any other name: the rounded panel, with a soft top light and a thin rim.
SpritePicture spritePicture(std::string_view name);

}  // namespace engine::gl
