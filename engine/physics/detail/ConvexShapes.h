#pragma once

#include <memory>

class btCollisionShape;

namespace engine::physics_detail {

// Bullet's convex shapes with bounds padded by the contact-breaking distance (2 cm). A body's
// compound tests and keeps its children's contacts by their bounds alone; with exact bounds a
// child resting a hair above the ground loses its contact for a step, falls, and lands again.
std::unique_ptr<btCollisionShape> makeBox(float halfX, float halfY, float halfZ);
std::unique_ptr<btCollisionShape> makeSphere(float radius);
// A capsule along axis 0 (x), 1 (y) or 2 (z); `cylinder` is the length between the caps' centres.
std::unique_ptr<btCollisionShape> makeCapsule(int axis, float radius, float cylinder);

}  // namespace engine::physics_detail
