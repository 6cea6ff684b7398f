#pragma once

namespace engine {

// How Rigidbody::addForce and addTorque read their vector.
// - Force: a continuous force (newtons, or newton-metres for torque), mass-dependent, gathered
//   for the next physics step and cleared after it.
// - Acceleration: a continuous acceleration, mass-independent, gathered like Force.
// - Impulse: an instant, mass-dependent change of velocity (Δv = J / m), applied at once.
// - VelocityChange: an instant, mass-independent change of velocity, applied at once.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

}  // namespace engine
