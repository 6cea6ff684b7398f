/*
 * Keeps a Bullet body in line with its Rigidbody's settings and converts between two frames:
 * Bullet places a body by its centre of mass, the engine by its object's origin. placeBody goes
 * from object to Bullet and the two bodyObject functions go back, all through centreOfMassFrame.
 * Apart from that helper, the functions need record.body to be set.
 */
#include "engine/physics/detail/BodyMotion.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics_detail {

btTransform centreOfMassFrame(const BodyRecord& body) {
    return toBullet(body.comPosition, body.comRotation);
}

void applyMotionType(BodyRecord& record, const glm::vec3& worldGravity, bool switching) {
    btRigidBody& body = *record.body;
    const Rigidbody& rb = *record.rigidbody;
    // Both bits are cleared so that a body turning dynamic loses its kinematic mark, and the flags
    // are read before setMassProps can add the static one.
    const int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                   btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rb.isKinematic()) {
        // Bullet marks a body of mass 0 static; ours follows its transform, so kinematic.
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body.setInterpolationWorldTransform(body.getWorldTransform());
    } else {
        const float mass = rb.mass();
        // Inertia is proportional to mass, so the value for unit mass is multiplied: 0.4 at mass 5
        // gives 2.
        body.setMassProps(mass, toBullet(record.unitInertia * mass));
        body.setCollisionFlags(flags);
        if (switching) {
            body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        }
    }
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    // No gyroscopic terms (as in the mainstream engine), and our own gravity switch.
    body.setFlags(rb.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // Must follow setMassProps, since Bullet stores gravity as a force worked out from the current
    // mass.
    body.setGravity(rb.useGravity() ? toBullet(worldGravity) : btVector3(0.0f, 0.0f, 0.0f));
    body.setDamping(0.0f, 0.0f);
    body.updateInertiaTensor();
    body.forceActivationState(DISABLE_DEACTIVATION);
}

void placeBody(BodyRecord& record, const glm::vec3& position, const glm::quat& rotation) {
    btRigidBody& body = *record.body;
    // With no rotation, an object at (10, 0, 0) whose centre of mass is at (0, -1, 0) puts the
    // Bullet body at (10, -1, 0).
    const btTransform transform = toBullet(position, rotation) * centreOfMassFrame(record);
    body.setCenterOfMassTransform(transform);
    if (body.isKinematicObject()) {
        // A kinematic body that is moved is teleported: it gains no velocity from the jump.
        body.setInterpolationWorldTransform(transform);
        body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
}

glm::vec3 bodyObjectPosition(const BodyRecord& record) {
    const btTransform t = record.body->getWorldTransform() * centreOfMassFrame(record).inverse();
    return toGlm(t.getOrigin());
}

glm::quat bodyObjectRotation(const BodyRecord& record) {
    const btTransform t = record.body->getWorldTransform() * centreOfMassFrame(record).inverse();
    // Normalized because the trip through a rotation matrix leaves rounding error in the length.
    return glm::normalize(toGlm(t.getRotation()));
}

}  // namespace engine::physics_detail
