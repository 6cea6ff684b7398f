#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Assets.h"

namespace engine {
class GameObject;
}

namespace game {

// One plane of the hangar, as the scene sets it: its unlock id ("UnlockedPlayer" + planeID),
// its model on the turntable, its stats (0 to 100, shown as bars), whether and for how much it
// is sold for coins, its name, the materials its paint schemes go on and their textures, and
// its row of paint-scheme buttons.
struct PlaneAttributes {
    int planeID = 0;
    engine::Handle<engine::GameObject> PlaneObject;
    int enginePower = 0;
    int Speed = 0;
    int Handling = 0;
    int Weight = 0;
    bool Locked = false;  // recomputed from the store for every plane but the first
    bool UnlockThroughCoins = false;
    int CoinsPrice = 0;
    std::string planeName;
    std::vector<engine::MaterialRef> planeSkinsMaterial;     // the turntable model's
    std::vector<engine::MaterialRef> planeGameplayMaterial;  // shared with the gameplay model
    // Main textures of paint schemes 0, 1 and 2, one per material of planeSkinsMaterial.
    std::vector<engine::TextureRef> planeSkins1Texture;
    std::vector<engine::TextureRef> planeSkins2Texture;
    std::vector<engine::TextureRef> planeSkins3Texture;
    // Per-scheme metallic and normal maps (carried, not applied).
    std::vector<engine::TextureRef> planeMetallicMap1;
    std::vector<engine::TextureRef> planeMetallicMap2;
    std::vector<engine::TextureRef> planeMetallicMap3;
    std::vector<engine::TextureRef> planeNormalMap1;
    std::vector<engine::TextureRef> planeNormalMap2;
    std::vector<engine::TextureRef> planeNormalMap3;
    engine::Handle<engine::GameObject> planeSkinsBtn;
};

}  // namespace game
