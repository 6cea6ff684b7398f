#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace engine {

[[noreturn]] void throwMissingReference(const std::type_info& type);

// A weak reference to a game object or component. It reads as empty once the target has been
// destroyed (at the end of the frame in which destroy was asked for). Dereferencing an empty
// handle throws MissingReference, which the engine reports and survives like any hook error.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : line_(target ? static_cast<const Object*>(target)->lifeline() : nullptr) {}
    Handle(T& target) : line_(static_cast<const Object&>(target).lifeline()) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
        : Handle(other.get()) {}

    T* get() const noexcept {
        if (!line_ || !line_->target) return nullptr;
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
            return line_->target;
        } else {
            return static_cast<T*>(line_->target);
        }
    }
    T* operator->() const {
        T* p = get();
        if (!p) throwMissingReference(typeid(T));
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) noexcept { return a.get() == b; }

    void reset() noexcept { line_.reset(); }

  private:
    std::shared_ptr<Lifeline> line_;
};

}  // namespace engine
