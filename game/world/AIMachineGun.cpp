/*
 * Aims four gun heads near the plane and fires volleys from their eight muzzles while the Fire
 * flag is set. A table ties each head to its muzzle pair, and both aiming and shooting walk it, so
 * a head and its shots stay matched. The target is looked up once at start; each update then
 * measures, aims and, when the volley is due, shoots.
 */
#include "game/world/AIMachineGun.h"

#include <array>
#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace game {

using Ref = engine::Handle<engine::GameObject>;

namespace {

// Each head with its two muzzles.
struct Barrel {
    // Members are named by pointer, not by object, so one constant table serves any turret through
    // this->*.
    Ref AIMachineGun::*head;
    Ref AIMachineGun::*muzzles[2];
};
constexpr std::array<Barrel, 4> kBarrels{{
    {&AIMachineGun::head1, {&AIMachineGun::pos1, &AIMachineGun::pos2}},
    {&AIMachineGun::head2, {&AIMachineGun::pos3, &AIMachineGun::pos4}},
    {&AIMachineGun::head3, {&AIMachineGun::pos5, &AIMachineGun::pos6}},
    {&AIMachineGun::head4, {&AIMachineGun::pos7, &AIMachineGun::pos8}},
}};

}  // namespace

void AIMachineGun::inspect(engine::Inspector<AIMachineGun>& t) {
    using G = AIMachineGun;
    t.field("_Player", &G::_Player)
        .field("dist", &G::dist)
        .field("head1", &G::head1)
        .field("head2", &G::head2)
        .field("head3", &G::head3)
        .field("head4", &G::head4)
        .field("pos1", &G::pos1)
        .field("pos2", &G::pos2)
        .field("pos3", &G::pos3)
        .field("pos4", &G::pos4)
        .field("pos5", &G::pos5)
        .field("pos6", &G::pos6)
        .field("pos7", &G::pos7)
        .field("pos8", &G::pos8)
        .field("_projectile", &G::_projectile)
        .field("fireRate", &G::fireRate)
        .field("nextFire", &G::nextFire)
        .field("Fire", &G::Fire)
        .field("Xval", &G::Xval)
        .field("yval", &G::yval)
        .field("zval", &G::zval);
}

void AIMachineGun::start() {
    instance = this;
    _Player = engine().findWithTag("Player");
}

void AIMachineGun::update() {
    const glm::vec3 plane = _Player->transform().position();
    // Measured before the Fire check, so dist stays current while the guns are silent.
    dist = glm::distance(transform().position(), plane);
    if (!Fire) return;

    // yval is subtracted: with the defaults of 10 the heads look 10 units below the plane and 10
    // along both world x and z.
    const glm::vec3 aim = plane + glm::vec3(static_cast<float>(Xval), -static_cast<float>(yval),
                                            static_cast<float>(zval));
    for (const Barrel& barrel : kBarrels) (this->*barrel.head)->transform().lookAt(aim);

    const float now = engine::Time::time();
    if (now >= nextFire) {
        // Counted from now, not from the old due time, so a long pause is not made up with a
        // burst. At fireRate 2, a volley at 10.0 s makes the next due at 10.5 s.
        nextFire = now + 1.0f / fireRate;
        shoot();
    }
}

void AIMachineGun::shoot() {
    for (const Barrel& barrel : kBarrels) {
        const engine::Transform& head = (this->*barrel.head)->transform();
        for (Ref AIMachineGun::*muzzle : barrel.muzzles) {
            engine::GameObject& shot = engine().instantiate(_projectile);
            shot.transform().setPosition((this->*muzzle)->transform().position());
            // The muzzle gives only the position; direction comes from the head, so both shots of
            // a pair fly parallel.
            shot.transform().setRotation(head.rotation());
            if (auto* body = shot.getComponent<engine::Rigidbody>())
                body->addForce(head.forward() * kShotForce);
            engine().destroy(shot, kShotLifetime);
        }
    }
}

}  // namespace game
