#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/physics/ForceMode.h"

namespace engine {

namespace physics_detail {
struct BodyRecord;
class World;
}  // namespace physics_detail

// A body moved by the physics world. The colliders on its object and on the objects below it
// (down to the next Rigidbody) form its shape; their volumes share its mass, which sets its
// centre of mass and inertia. Mesh and height-field colliders add no mass.
//
// - Each physics step (0.02 s): drag is applied first, v ← v × max(0, 1 − drag × Δt) and the
//   same for the angular velocity with angularDrag, the angular speed is limited to
//   maxAngularVelocity (7 rad/s by default, as in the mainstream engine), then this step's
//   continuous force and torque and gravity act, contacts are solved and the pose is written
//   back to the transform. Bullet's own damping stays at 0.
// - Continuous forces and torques (ForceMode::Force and Acceleration) are gathered in world space
//   and cleared after each step; Impulse and VelocityChange change the velocity at once.
// - Kinematic bodies are not moved by forces, gravity or contacts: they follow their transform
//   (every change is a teleport, so they report zero velocity) and push dynamic bodies away.
//   Switching isKinematic takes effect at once; a body made kinematic, or dynamic again, starts
//   at rest.
// - Game code may move or rotate the object's transform at any moment: the body is teleported
//   there before the next step, keeping its velocity, whatever else is set on the body in
//   between (a rotation, a velocity, a force, the kinematic switch). position() and rotation()
//   already see such a move; setPosition and setRotation move the body and the transform
//   together, each keeping the other half of the pose where the transform has it.
// - Forces and velocity changes asked of a body that is not in the world (its object inactive)
//   are ignored; velocity set there is kept for when it enters.
// - A disabled Rigidbody counts as absent: its colliders become static (or join the next body
//   above), and its overlaps and contacts end without exit events, as when it is removed.
// - Bodies never sleep.
class Rigidbody final : public Script<Rigidbody> {
  public:
    static constexpr std::string_view typeName = "Rigidbody";
    static void inspect(Inspector<Rigidbody>& t);

    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Values at or below zero are raised to a tiny positive mass.
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag) { angularDrag_ = angularDrag; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }

    // Velocity of the centre of mass and angular velocity, world space.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& angularVelocity);

    // The pose of the body's object in the world.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);
    // The centre of mass in the object's own frame, and in the world.
    glm::vec3 centerOfMass() const;
    glm::vec3 worldCenterOfMass() const;

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Force and torque given in the body's own frame.
    void addRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // The continuous force and torque gathered for the next step, world space.
    const glm::vec3& pendingForce() const { return force_; }
    const glm::vec3& pendingTorque() const { return torque_; }

    // Order in which rigid bodies were created; events and steps follow it.
    std::uint64_t creationOrder() const { return order_; }

  private:
    friend class physics_detail::World;
    void onEnable() override;
    void onDisable() override;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float maxAngularVelocity_ = 7.0f;
    glm::vec3 force_{0.0f};
    glm::vec3 torque_{0.0f};
    // Kept while the body is out of the world.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    std::uint64_t order_;
    physics_detail::BodyRecord* record_ = nullptr;
};

}  // namespace engine
