#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine::physics_detail {

class BulletWorld;
struct ColliderRecord;

// One touching point found after a step, oriented for the pair's first collider.
struct RawContact {
    ColliderRecord* lo;
    ColliderRecord* hi;
    bool trigger;
    std::uint32_t sequence;  // order of discovery, to break ties deterministically
    glm::vec3 point;
    glm::vec3 normalTowardsLo;
    float separation;
};

// Two colliders touching. `lo` is the one created first; pairs sort by the two creation orders.
struct PairState {
    ColliderRecord* lo;
    ColliderRecord* hi;
    bool trigger;
    std::uint32_t firstContact = 0;
    std::uint32_t contactCount = 0;
};

enum class PairEventKind : std::uint8_t { Exit, Enter, Stay };

struct PairEvent {
    PairState pair;
    PairEventKind kind;
    glm::vec3 loVelocity{0.0f};
    glm::vec3 hiVelocity{0.0f};
};

// Keeps the set of touching pairs from step to step and turns its changes into events.
// Buffers are kept between steps, so a steady state allocates nothing.
class ContactTracker {
  public:
    // Reads the pairs touching after a step: events() then holds this step's exits, enters and
    // (for triggers) stays, in that order, each sorted by pair.
    void update(const BulletWorld& world);
    const std::vector<PairEvent>& events() const { return events_; }
    std::span<const RawContact> contactsOf(const PairState& pair) const;
    // Ends every pair of the collider, without events.
    void forget(const ColliderRecord& collider);
    std::size_t activePairCount() const { return active_.size(); }

  private:
    void collect(const BulletWorld& world);
    void groupIntoPairs();
    void diff();

    std::vector<RawContact> raw_;
    std::vector<PairState> current_;
    std::vector<PairState> active_;
    std::vector<PairEvent> events_;
    std::vector<PairEvent> enters_;
    std::vector<PairEvent> stays_;
};

}  // namespace engine::physics_detail
