// Pickups and hazards of a level: cash, the military base with its turret and restricted
// area's approach, and storms.
#include <algorithm>
#include <array>
#include <string>

#include "content/gameplay/LevelObjectKinds.h"
#include "content/gameplay/Looks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/AIMachineGun.h"
#include "game/world/BulletHitting.h"
#include "game/world/CashCollect.h"
#include "game/world/MillatryTrigger.h"
#include "game/world/StromActivator.h"
#include "game/world/Stromshaker.h"

namespace content {

using engine::GameObject;

namespace {

constexpr float kFastestFire = 100.0f;   // volleys a second
constexpr float kFarthestAim = 1000.0f;  // metres from the plane, on each axis

}  // namespace

// --- cash ------------------------------------------------------------------------------------
// Keys: "size" (default [16, 16, 16]). A cash pickup: whatever enters it first is paid 500
// coins; its effect child "Particles" plays and its look, child "Coins", goes half a second
// later.
void buildCash(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec3 size = positiveSize(r, "size", {16.0f, 16.0f, 16.0f});
    addBox(go, size, glm::vec3(0.0f), true);
    auto& pickup = go.addComponent<game::CashCollect>();
    pickup.cashObject = addCashLook(b.engine, go, std::min({size.x, size.y, size.z}) * 0.5f);
    pickup.particles = addCelebrationEffect(b.engine, go);
}

// --- turret ----------------------------------------------------------------------------------
// Keys: "fireRate" (volleys per second, default 2), "aim" (the offset from the plane the heads
// aim at, [x, -y, z] as the turret's Xval, yval, zval; default [10, 10, 10]), "camp" (the
// military camp around it, default true). The machine-gun turret of a military base: four
// heads ("Head1" to "Head4") of two muzzles each ("Muzzle1", "Muzzle2"). It fires while the plane
// is inside a restricted area (a volume tagged "ResArea"); a level with such an area has a turret,
// shown from the start or brought by a military trigger before the area.
void buildTurret(LevelBuild& b, const AssetReader& r, GameObject& go) {
    b.engine.assets().registerPrefab(std::string(kTurretBulletAsset), buildTurretBullet);
    auto& gun = go.addComponent<game::AIMachineGun>();
    gun.fireRate = positiveNumber(r, "fireRate", 2.0f, kFastestFire);
    const glm::vec3 aim = r.vec3("aim", {10.0f, 10.0f, 10.0f});
    for (int i = 0; i < 3; ++i) r.within("aim", aim[i], -kFarthestAim, kFarthestAim);
    gun.Xval = static_cast<int>(aim.x);
    gun.yval = static_cast<int>(aim.y);
    gun.zval = static_cast<int>(aim.z);
    gun._projectile = std::string(kTurretBulletAsset);

    const TurretLook look = addTurretLook(b.engine, go);
    if (r.flag("camp", true)) addMilitaryBaseLook(b.engine, go);
    using Gun = game::AIMachineGun;
    constexpr std::array<engine::Handle<GameObject> Gun::*, 4> heads{&Gun::head1, &Gun::head2,
                                                                     &Gun::head3, &Gun::head4};
    constexpr std::array<engine::Handle<GameObject> Gun::*, 8> muzzles{
        &Gun::pos1, &Gun::pos2, &Gun::pos3, &Gun::pos4,
        &Gun::pos5, &Gun::pos6, &Gun::pos7, &Gun::pos8};
    for (std::size_t h = 0; h < heads.size(); ++h) gun.*heads[h] = *look.heads[h];
    for (std::size_t m = 0; m < muzzles.size(); ++m) gun.*muzzles[m] = *look.muzzles[m];
}

// The turret's bullet: a small glowing round on a rigid body without gravity, whose trigger
// hurts the plane's collector volume.
GameObject& buildTurretBullet(engine::Engine& e, std::string_view) {
    GameObject& shot = e.createObject("TurretBullet");
    addBulletLook(e, shot);
    auto& body = shot.addComponent<engine::Rigidbody>();
    // The turret's push of 50000 for one physics step sends it at 200 m/s.
    body.setMass(5.0f);
    body.setUseGravity(false);
    body.setDrag(0.0f);
    body.setAngularDrag(0.0f);
    auto& hit = shot.addComponent<engine::SphereCollider>();
    hit.setRadius(0.75f);
    hit.setIsTrigger(true);
    shot.addComponent<game::BulletHitting>();
    return shot;
}

// --- military --------------------------------------------------------------------------------
// Keys: "size" (default [300, 200, 60]), "base" (the name of the object it shows: a military
// base, often a turret that starts hidden). Whatever enters it brings the base to life.
void buildMilitaryTrigger(LevelBuild& b, const AssetReader& r, GameObject& go) {
    addBox(go, positiveSize(r, "size", {300.0f, 200.0f, 60.0f}), glm::vec3(0.0f), true);
    auto& trigger = go.addComponent<game::MillatryTrigger>();
    b.refer(r, "base", [&trigger](GameObject& base) { trigger.milBase = base; });
}

// --- storm -----------------------------------------------------------------------------------
// Keys: "size" (the trigger that raises the storm, default [300, 200, 60]), "cloud" (the
// storm's centre in this object's frame, default [0, 0, 250]), "cloudSize" (default
// [300, 200, 300]). Child "Activator": when the plane's collector enters it, it goes and child
// "Cloud" (hidden until then) appears; the cloud latches onto the plane that flies into it and
// travels with it for the rest of the level.
void buildStorm(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec3 size = positiveSize(r, "size", {300.0f, 200.0f, 60.0f});
    const glm::vec3 cloudAt = r.position("cloud", {0.0f, 0.0f, 250.0f});
    const glm::vec3 cloudSize = positiveSize(r, "cloudSize", {300.0f, 200.0f, 300.0f});

    GameObject& activator = b.engine.createObject("Activator", &go);
    addBox(activator, size, glm::vec3(0.0f), true);

    GameObject& cloud = b.engine.createObject("Cloud", &go);
    cloud.transform().setLocalPosition(cloudAt);
    addBox(cloud, cloudSize, glm::vec3(0.0f), true);
    cloud.addComponent<game::Stromshaker>();
    addStormLook(b.engine, cloud, cloudSize);
    cloud.setActive(false);

    activator.addComponent<game::StromActivator>().strom = cloud;
}

}  // namespace content
