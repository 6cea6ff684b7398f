#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

// Base of every error the engine raises. Hooks and routines that let one escape are stopped
// for that call only; the engine logs it with the object and component that raised it.
class EngineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reading through an empty handle: the referenced object was never set or has been destroyed.
class MissingReference : public EngineError {
  public:
    using EngineError::EngineError;
};

// A missing or malformed asset. The message names the asset path and what is wrong.
class AssetError : public EngineError {
  public:
    using EngineError::EngineError;
};

// A type's name as a person reads it: demangled, without the game's own namespaces
// ("GameObject", "CameraManager", "std::vector<int>").
std::string readableTypeName(const std::type_info& type);

}  // namespace engine
