#include "engine/random/Random.h"

#include <glm/gtc/noise.hpp>

namespace engine {

void RandomSource::reseed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
    // The noise field is the library's fixed one, read at a seed-dependent offset.
    noiseOffsetX_ = static_cast<float>(next() % 100000u) * 0.731f;
    noiseOffsetY_ = static_cast<float>(next() % 100000u) * 0.613f;
}

float RandomSource::value() {
    // 24 random bits map exactly onto floats in [0, 1].
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

int RandomSource::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float RandomSource::range(float min, float max) {
    return min + (max - min) * value();
}

float RandomSource::perlinNoise(float x, float y) const {
    const float n = glm::perlin(glm::vec2(x + noiseOffsetX_, y + noiseOffsetY_));
    return glm::clamp(n * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
