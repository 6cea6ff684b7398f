#pragma once

#include <memory>

namespace engine {

class Object;

// The shared record through which handles see an object. It outlives the object; the object
// clears `target` when it is destroyed, so every handle to it reads as empty from then on.
struct Lifeline {
    Object* target;
};

// Base of game objects and components: anything a handle may point at.
class Object {
  public:
    Object() : lifeline_(std::make_shared<Lifeline>(Lifeline{this})) {}
    virtual ~Object() { lifeline_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

  private:
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
