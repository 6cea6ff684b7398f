#pragma once

#include <string>

#include "engine/render/Assets.h"

// The shapes the world's scenery is made of, each a mesh that instance batches draw many
// times: one unit tall (or, for buildings, at their own size), standing on its origin, its
// parts in colours of their own (vertex colours), so one plain material draws them all. Each
// has a far form with a handful of faces for the batches far from the camera.
namespace content::scenery {

enum class Shape {
    Broadleaf,  // a leafy tree: a trunk and a faceted crown
    Fir,        // a green fir: two stacked cones
    SnowPine,   // a dark pine with snow on its boughs
    Bush,       // desert scrub, a low olive tuft
    Rock,       // a faceted boulder
    Cactus,     // a saguaro with two arms
    House,      // a farmhouse or suburban house, 10 x 6 x 12 m, white walls, red roof
    Barn,       // a red barn with a grey roof, 14 x 8 x 20 m
    Block,      // a city block of flats, 36 x 24 x 36 m, windows
    Tower,      // an office tower, 26 x 70 x 26 m, windows
};

engine::MeshRef meshOf(Shape shape);
engine::MeshRef farMeshOf(Shape shape);
// Whether the shape's material shows a facade of windows (the city's), else plain.
bool hasWindows(Shape shape);

}  // namespace content::scenery
