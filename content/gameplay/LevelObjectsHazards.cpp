// Pickups and hazards of a level: cash, the military base with its turret and restricted
// area's approach, and storms.
#include <array>
#include <string>

#include "content/gameplay/LevelObjectKinds.h"
#include "content/gameplay/Looks.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/world/AIMachineGun.h"
#include "game/world/BulletHitting.h"
#include "game/world/CashCollect.h"
#include "game/world/MillatryTrigger.h"
#include "game/world/StromActivator.h"
#include "game/world/Stromshaker.h"

namespace content {

using engine::GameObject;

// --- cash ------------------------------------------------------------------------------------
// Keys: "size" (default [16, 16, 16]). A cash pickup: whatever enters it first is paid 500
// coins; its effect child "Particles" plays and its look, child "Coins", goes half a second
// later.
void buildCash(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const glm::vec3 size = positiveSize(r, "size", {16.0f, 16.0f, 16.0f});
    addBox(go, size, glm::vec3(0.0f), true);
    GameObject& coins = b.engine.createObject("Coins", &go);
    addRenderer(coins, engine::meshes::cylinder(size.x * 0.3f, size.y * 0.15f, 16),
                makeMaterial("Cash", {1.0f, 0.82f, 0.2f, 1.0f}, "metal"));
    auto& pickup = go.addComponent<game::CashCollect>();
    pickup.cashObject = coins;
    pickup.particles =
        addEffect(b.engine, go, "Particles", "sparks", {1.0f, 0.85f, 0.3f, 1.0f}).gameObject();
}

// --- turret ----------------------------------------------------------------------------------
// Keys: "fireRate" (volleys per second, default 2), "aim" (the offset from the plane the heads
// aim at, [x, -y, z] as the turret's Xval, yval, zval; default [10, 10, 10]). The machine-gun
// turret of a military base: a tower with four heads ("Head1" to "Head4") of two muzzles each
// ("Muzzle1", "Muzzle2"). It fires while the plane is inside a restricted area (a volume tagged
// "ResArea"); a level with such an area has a turret, shown from the start or brought by a
// military trigger before the area.
void buildTurret(LevelBuild& b, const AssetReader& r, GameObject& go) {
    b.engine.assets().registerPrefab(std::string(kTurretBulletAsset), buildTurretBullet);
    auto& gun = go.addComponent<game::AIMachineGun>();
    gun.fireRate = positiveNumber(r, "fireRate", 2.0f);
    const glm::vec3 aim = r.vec3("aim", {10.0f, 10.0f, 10.0f});
    gun.Xval = static_cast<int>(aim.x);
    gun.yval = static_cast<int>(aim.y);
    gun.zval = static_cast<int>(aim.z);
    gun._projectile = std::string(kTurretBulletAsset);

    constexpr float kTowerHeight = 14.0f;
    const engine::MaterialRef steel =
        makeMaterial("TurretSteel", {0.32f, 0.36f, 0.3f, 1.0f}, "metal");
    GameObject& tower = b.engine.createObject("Tower", &go);
    tower.transform().setLocalPosition({0.0f, kTowerHeight * 0.5f, 0.0f});
    addRenderer(tower, engine::meshes::cylinder(3.0f, kTowerHeight, 10), steel);

    const std::array<glm::vec3, 4> heads{{{3, 0, 3}, {-3, 0, 3}, {3, 0, -3}, {-3, 0, -3}}};
    std::array<engine::Handle<GameObject> game::AIMachineGun::*, 4> headFields{
        &game::AIMachineGun::head1, &game::AIMachineGun::head2, &game::AIMachineGun::head3,
        &game::AIMachineGun::head4};
    std::array<engine::Handle<GameObject> game::AIMachineGun::*, 8> muzzleFields{
        &game::AIMachineGun::pos1, &game::AIMachineGun::pos2, &game::AIMachineGun::pos3,
        &game::AIMachineGun::pos4, &game::AIMachineGun::pos5, &game::AIMachineGun::pos6,
        &game::AIMachineGun::pos7, &game::AIMachineGun::pos8};
    for (std::size_t h = 0; h < heads.size(); ++h) {
        GameObject& head = b.engine.createObject("Head" + std::to_string(h + 1), &go);
        head.transform().setLocalPosition(heads[h] + glm::vec3(0.0f, kTowerHeight + 1.0f, 0.0f));
        addRenderer(head, engine::meshes::box({1.6f, 1.2f, 4.0f}), steel);
        gun.*headFields[h] = head;
        for (std::size_t m = 0; m < 2; ++m) {
            GameObject& muzzle = b.engine.createObject("Muzzle" + std::to_string(m + 1), &head);
            muzzle.transform().setLocalPosition({m == 0 ? -0.4f : 0.4f, 0.0f, 2.4f});
            gun.*muzzleFields[h * 2 + m] = muzzle;
        }
    }
}

// The turret's bullet: a small glowing round on a rigid body without gravity, whose trigger
// hurts the plane's collector volume.
GameObject& buildTurretBullet(engine::Engine& e, std::string_view) {
    static const engine::MeshRef mesh = engine::meshes::sphere(0.5f, 6, 4);
    static const engine::MaterialRef look =
        makeMaterial("TurretBullet", {1.0f, 0.8f, 0.3f, 1.0f}, "plain");
    GameObject& shot = e.createObject("TurretBullet");
    addRenderer(shot, mesh, look);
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
    const glm::vec3 cloudAt = r.vec3("cloud", {0.0f, 0.0f, 250.0f});
    const glm::vec3 cloudSize = positiveSize(r, "cloudSize", {300.0f, 200.0f, 300.0f});

    GameObject& activator = b.engine.createObject("Activator", &go);
    addBox(activator, size, glm::vec3(0.0f), true);

    GameObject& cloud = b.engine.createObject("Cloud", &go);
    cloud.transform().setLocalPosition(cloudAt);
    addBox(cloud, cloudSize, glm::vec3(0.0f), true);
    cloud.addComponent<game::Stromshaker>();
    const engine::MaterialRef dark =
        makeMaterial("StormCloud", {0.22f, 0.24f, 0.3f, 0.35f}, "noise");
    for (const glm::vec3 puff :
         {glm::vec3(0, 40, 0), glm::vec3(-60, 25, 30), glm::vec3(55, 30, -20)}) {
        GameObject& part = b.engine.createObject("Puff", &cloud);
        part.transform().setLocalPosition(puff);
        addRenderer(part, engine::meshes::sphere(cloudSize.y * 0.35f, 10, 8, true), dark);
    }
    auto& rain = addEffect(b.engine, cloud, "Rain", "rain", {0.7f, 0.75f, 0.85f, 0.6f}, true);
    rain.boxSize = cloudSize;
    cloud.setActive(false);

    activator.addComponent<game::StromActivator>().strom = cloud;
}

}  // namespace content
