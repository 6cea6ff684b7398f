#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's seeded random source. The same seed gives the same sequence on every run.
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Uniform in [0, 1].
    float value();
    // Integers in [min, maxExclusive); returns min when the range is empty.
    int range(int min, int maxExclusive);
    // Floats in [min, max].
    float range(float min, float max);
    // Two-dimensional Perlin noise in about [0, 1], with this source's seed.
    float perlinNoise(float x, float y) const;

  private:
    std::uint64_t next() { return engine_(); }
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 1;
    float noiseOffsetX_ = 0.0f;
    float noiseOffsetY_ = 0.0f;
};

// Static access to the running engine's random source, for game code.
struct Random {
    static float value();
    static int range(int min, int maxExclusive);
    static float range(float min, float max);
    static float perlinNoise(float x, float y);
};

}  // namespace engine
