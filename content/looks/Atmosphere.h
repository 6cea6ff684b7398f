#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "content/gameplay/AssetReader.h"
#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

struct LevelBuild;

// The weather and light of a place, carried by an environment's dressing: while it is active it
// sets the scene's fog, ambient light and sun, and the weather of the level's sky (its clouds
// and its horizon colour; the level keeps its own zenith colour). When it goes, the scene's
// fog, ambient light and sun are as they were before it came.
class Atmosphere : public engine::Script<Atmosphere> {
  public:
    static constexpr std::string_view typeName = "Atmosphere";
    static void inspect(engine::Inspector<Atmosphere>& t);

    glm::vec4 fogColor{0.75f, 0.82f, 0.9f, 1.0f};
    float fogDensity = 0.0f;  // 0: no fog
    glm::vec4 ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    glm::vec4 sunColor{1.0f, 0.96f, 0.88f, 1.0f};
    float sunIntensity = 1.0f;
    glm::vec3 sunAngles{50.0f, -30.0f, 0.0f};  // degrees: its height and its bearing
    std::string weather;                       // the sky's pattern; empty keeps the level's
    glm::vec4 horizon{0.0f};                   // alpha 0 keeps the level's horizon colour

    void onEnable() override;
    void onDisable() override;

  private:
    struct Saved {
        bool fog = false;
        glm::vec4 fogColor{0.0f};
        float fogDensity = 0.0f;
        glm::vec4 ambient{0.0f};
        glm::vec4 sunColor{0.0f};
        float sunIntensity = 0.0f;
        glm::vec4 sunRotation{0.0f};  // the sun object's rotation (x, y, z, w)
        bool applied = false;
    } saved_;
};

// The level-object kind "atmosphere" (environments have one): keys "fog" (colour),
// "fogDensity" (per metre; exponential squared, so 0.0004 fades the far hills), "ambient"
// (colour), "sun" (colour), "sunIntensity", "sunAngles" ([height, bearing, 0] degrees),
// "weather" (the sky's pattern: clear, sky, clouds, overcast, storm, sunset, night, dust, haze)
// and "horizon" (the sky's colour at the horizon). Every key is optional.
void buildAtmosphere(LevelBuild& build, const AssetReader& r, engine::GameObject& go);

}  // namespace content
