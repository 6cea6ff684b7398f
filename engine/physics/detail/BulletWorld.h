#pragma once

#include <glm/vec3.hpp>
#include <memory>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;

namespace engine::physics_detail {

class PairFilter;

// The Bullet objects of one physics world, set up for the engine: a dynamic AABB tree
// broadphase with a filter that never pairs two static objects or two objects of one body,
// static objects that are not re-bounded every step, and one step of exactly the given length.
class BulletWorld {
  public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    const btDiscreteDynamicsWorld& dynamics() const { return *world_; }
    btCollisionDispatcher& dispatcher() const { return *dispatcher_; }
    btBroadphaseInterface& broadphase() const { return *broadphase_; }

    // Static objects sleep (their bounds are refreshed only through moved()); kinematic ones
    // never do.
    void addStatic(btCollisionObject& object);
    void addKinematic(btCollisionObject& object);
    void addBody(btRigidBody& body);
    void remove(btCollisionObject& object);
    void removeBody(btRigidBody& body);
    // A static object moved: refresh its bounds in the broadphase.
    void moved(btCollisionObject& object);

    void step(double dt);
    // Bounds of moving objects lag one step behind until the next step; queries call this.
    void refreshBoundsForQueries();
    void markBoundsStale() { boundsStale_ = true; }

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);

  private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    bool boundsStale_ = false;
};

}  // namespace engine::physics_detail
