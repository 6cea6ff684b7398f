#pragma once

// The builders of the level-object kinds and what they share. Each builder receives the
// object's reader and the object itself (already named, placed and tagged) and adds what the
// kind is made of. LevelObjects.cpp lists them in its table of kinds.

#include <glm/vec3.hpp>
#include <string_view>

#include "content/gameplay/AssetReader.h"
#include "content/gameplay/LevelObjects.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"

namespace content {

engine::BoxCollider& addBox(engine::GameObject& go, glm::vec3 size, glm::vec3 center, bool trigger);
// A size with three positive edges, none longer than the world; `fallback` when the key is absent.
glm::vec3 positiveSize(const AssetReader& r, std::string_view key, glm::vec3 fallback);
// A number above zero and at most `most` (a length: the world's size); `fallback` when the key
// is absent.
float positiveNumber(const AssetReader& r, std::string_view key, float fallback,
                     float most = AssetReader::kWorldSize);

// The route markers (LevelObjectsRoute.cpp).
void buildCheckpoint(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildFinish(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildBoostRing(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildSpawnPos(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// Pickups and hazards (LevelObjectsHazards.cpp).
void buildCash(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildTurret(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildMilitaryTrigger(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildStorm(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// People, traffic and moving props (LevelObjectsPeople.cpp).
void buildPassenger(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildLadder(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildPassengerReset(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildCar(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildWindmill(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// Water (LevelObjectsWater.cpp).
void buildWater(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// Landmarks that move (LevelObjectsLandmarks.cpp).
void buildLighthouse(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildFerrisWheel(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildBanner(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildBillboard(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildBalloon(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// Rescue: signal fires, supply drops and their triggers (LevelObjectsRescue.cpp).
void buildSignalFire(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildSupplyCrate(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildBoxZone(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildActivator(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// Set pieces: the in-air win, the end of the lessons, the parked planes
// (LevelObjectsSequences.cpp).
void buildInAirWin(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildLessonEnd(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildParkedPlanes(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// The level's own rules: a time limit, fuel the flight uses up (LevelObjectsRules.cpp).
void buildDeadline(LevelBuild& b, const AssetReader& r, engine::GameObject& go);
void buildFuelBurn(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// The lessons of the first levels (LevelObjectsTutorials.cpp): "lesson" ("boost", "arrows" or
// "fuel") and its "volumes" ([{"name", "position", "rotation", "size", "tag", "call", "group"}]):
// trigger boxes under the lesson, tagged for the flight model's tutorial rows or calling a hint
// or the fuel guide ("call": "gameManager.startRaceTut", "UITutorial.FeulguideActive"). The
// lesson's component offers them while its marker is not set: the boost lesson holds them all
// (Level1Tutorial), the arrow lessons sort them into the groups "down", "left" and "right"
// (Level2Tutorial), the fuel lesson holds them all (Level4Tutorial).
void buildLesson(LevelBuild& b, const AssetReader& r, engine::GameObject& go);

// The asset path of the turret's bullet, and its builder (registered by the turret kind).
inline constexpr std::string_view kTurretBulletAsset = "Level/TurretBullet";
engine::GameObject& buildTurretBullet(engine::Engine& e, std::string_view path);

}  // namespace content
