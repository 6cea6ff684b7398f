#pragma once

#include <map>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

// Strips along the top and bottom of the screen that something drawn over the interface keeps
// for itself (an advertisement's banner and its backdrop): the game's canvases lay out in what
// is left, so none of their buttons or titles sits under it. Each owner reserves its own
// strips, in screen pixels; the widest reservation at each edge counts. Canvases drawn at
// `kFromSortingOrder` or above (the banner's own) keep the whole screen.
class ReservedStrips : public EngineModule {
  public:
    static constexpr int kFromSortingOrder = 939;

    static ReservedStrips& of(Engine& engine);
    // The engine's strips, or nullptr while nothing was ever reserved.
    static const ReservedStrips* find(const Engine& engine);

    void reserve(const std::string& owner, float topPixels, float bottomPixels);
    void release(const std::string& owner) { reserve(owner, 0.0f, 0.0f); }

    // The widest strips, in screen pixels.
    float top() const { return top_; }
    float bottom() const { return bottom_; }

  private:
    struct Strips {
        float top = 0.0f, bottom = 0.0f;
    };
    std::map<std::string, Strips> owners_;
    float top_ = 0.0f, bottom_ = 0.0f;
};

}  // namespace engine
