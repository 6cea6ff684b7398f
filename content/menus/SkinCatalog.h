#pragma once

#include <string>
#include <vector>

#include "content/gameplay/PlaneCatalog.h"
#include "engine/assets/Assets.h"

namespace content {

// The skins screen's seven models and their paints, from the asset "skins":
//     {"models": [{"plane": 0, "paints": [{"name": "Cub Yellow", "main": [r, g, b],
//                                          "accent": [r, g, b]}, ...]}, ... seven in all]}
// plane: the catalogue plane (0 to 14) whose model is shown; paints: one to six, each a main
// colour and an accent colour (where each model puts them, see PlaneCatalog.h).
struct SkinModel {
    int plane = 0;
    std::vector<PaintScheme> paints;
};

constexpr int kSkinModels = 7;
constexpr int kMostSkinPaints = 6;

std::vector<SkinModel> readSkinCatalog(engine::AssetStore& assets);

}  // namespace content
