#pragma once

#include <string>

#include "content/gameplay/AssetReader.h"
#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

struct LevelBuild;

// The scenery an environment spreads over whatever level ground it is dressed onto, so that
// every level of that environment is recognisable from the air without placing a tree by
// hand: once the level's terrain (a TerrainShape) is there, it paints the ground's faces and
// fills instance batches (MeshInstances, grouped by square cells of the ground so the camera
// draws only the cells in view) with the environment's plants, rocks and buildings. It keeps
// off runways, airports and buildings (SceneryClearing) and, for anything tall, the level's
// route. The device class decides how much of it there is (GraphicsSettings' scenery
// density). Looks only: nothing of it is solid.
//
// Biomes:
// - "farmland" (the green hills): a patchwork of fields on the gentle ground, forests of
//   broadleaves and firs on the hills, farmhouses and barns, lone trees;
// - "desert": rock outcrops among the dunes, scrub, cacti;
// - "city": a street grid round the city's centre (the middle of its buildings) with blocks
//   of towers in the middle, flats round them and houses on the edge, parks, fields beyond;
// - "snow": pine forests below the tree line, boulders on the steep faces.
class SceneryField : public engine::Script<SceneryField> {
  public:
    static constexpr std::string_view typeName = "SceneryField";
    static void inspect(engine::Inspector<SceneryField>& t);

    std::string biome = "farmland";
    float density = 1.0f;  // times the device class's share

    bool built = false;
    int copies = 0;   // pieces of scenery made
    int batches = 0;  // instance batches they are drawn in

    void start() override;
    void update() override;
    // Builds the scenery on the level's ground, if the ground is there and it has not yet.
    bool build();
};

// The level-object kind "scenery" (environments have one): keys "biome" (farmland, desert,
// city or snow) and "density" (default 1, 0 for none). The scenery follows the level's terrain.
void buildScenery(LevelBuild& build, const AssetReader& r, engine::GameObject& go);

}  // namespace content
