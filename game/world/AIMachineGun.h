#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The machine-gun turret of a military base. It publishes itself as `instance` when it starts
// and takes the plane (the object tagged "Player") as its target. Every frame it measures the
// distance to the plane; while `Fire` is set (the plane is inside a restricted area) its four
// heads look at a point offset from the plane by (`Xval`, -`yval`, `zval`), and `fireRate` times
// a second of game time every head fires two copies of `_projectile` from its two muzzles, along
// its forward axis. Each copy is pushed once with a force of 50000 and goes 3 s later.
//
// `_projectile` is the asset path of the object to copy (a bullet, instantiated by path).
// `nextFire` keeps the rate across entries into the area.
class AIMachineGun : public engine::Script<AIMachineGun> {
  public:
    static constexpr std::string_view typeName = "AIMachineGun";
    static void inspect(engine::Inspector<AIMachineGun>& t);

    static constexpr float kShotForce = 50000.0f;
    static constexpr float kShotLifetime = 3.0f;

    static inline engine::Handle<AIMachineGun> instance;

    engine::Handle<engine::GameObject> _Player;  // the plane, taken when it starts
    float dist = 0.0f;
    // (scene) The barrels, and their muzzles: head 1 fires from pos1 and pos2, head 2 from pos3
    // and pos4, and so on.
    engine::Handle<engine::GameObject> head1, head2, head3, head4;
    engine::Handle<engine::GameObject> pos1, pos2, pos3, pos4, pos5, pos6, pos7, pos8;
    std::string _projectile;  // (scene)
    float fireRate = 1.0f;    // (scene) volleys per second
    float nextFire = 0.0f;    // game time of the next volley
    bool Fire = false;
    int Xval = 10;
    int yval = 10;
    int zval = 10;

    void start() override;
    void update() override;

  private:
    void shoot();
};

}  // namespace game
