/*
 * Lends the scene a place's fog, ambient light, sun and sky while the component is enabled.
 * buildAtmosphere fills the public fields from a level asset; onEnable copies the scene's current
 * values into saved_ and then writes the fields over them; onDisable puts the copies back. The
 * copying has to come first, or the old values would be lost. The sky's pattern and horizon go
 * straight into the level's sky texture and are not part of saved_.
 */
#include "content/looks/Atmosphere.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Components.h"

namespace content {

namespace {

// The scene's sun: the first directional light of an active object.
engine::Light* findSun(engine::Engine& e) {
    engine::Light* sun = nullptr;
    e.forEachRoot([&](engine::GameObject& root) {
        // The return after a match ends the visit to one root only, so every later root has to
        // stop here.
        if (sun) return;
        for (engine::Light* light : root.getComponentsInChildren<engine::Light>(false))
            if (light->lightType == engine::LightType::Directional && light->enabled()) {
                sun = light;
                return;
            }
    });
    return sun;
}

glm::vec4 asVec4(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat asQuat(glm::vec4 v) {
    // glm's constructor takes w first while the vector keeps it last; passing the parts in stored
    // order would give a different rotation.
    return glm::quat(v.w, v.x, v.y, v.z);
}

}  // namespace

void Atmosphere::inspect(engine::Inspector<Atmosphere>& t) {
    t.field("fogColor", &Atmosphere::fogColor)
        .field("fogDensity", &Atmosphere::fogDensity)
        .field("ambientLight", &Atmosphere::ambientLight)
        .field("sunColor", &Atmosphere::sunColor)
        .field("sunIntensity", &Atmosphere::sunIntensity)
        .field("sunAngles", &Atmosphere::sunAngles)
        .field("weather", &Atmosphere::weather)
        .field("horizon", &Atmosphere::horizon);
}

void Atmosphere::onEnable() {
    engine::RenderSettings& look = engine::RenderSettings::of(engine());
    // The values follow the field order of Saved. The sun's three start empty and are filled below
    // if a sun is found; the final true marks the copy as valid.
    saved_ = {look.fog, look.fogColor, look.fogDensity, look.ambientLight, {}, 0.0f, {}, true};
    // A density of 0 switches fog off even where the scene had it on.
    look.fog = fogDensity > 0.0f;
    look.fogColor = fogColor;
    look.fogDensity = fogDensity;
    look.ambientLight = ambientLight;
    if (engine::Light* sun = findSun(engine())) {
        saved_.sunColor = sun->color;
        saved_.sunIntensity = sun->intensity;
        saved_.sunRotation = asVec4(sun->transform().rotation());
        sun->color = sunColor;
        sun->intensity = sunIntensity;
        sun->transform().setEulerAngles(sunAngles);
    }
    // The sky: the level's own material, whose texture describes it (see SkyLook).
    if (look.skybox) {
        if (engine::TextureRef sky = look.skybox->mainTexture()) {
            if (!weather.empty()) sky->pattern = weather;
            if (horizon.a > 0.0f) sky->secondColor = horizon;
        }
    }
}

void Atmosphere::onDisable() {
    // Without a copy taken by onEnable, the lines below would write stale or empty values into the
    // scene.
    if (!saved_.applied) return;
    engine::RenderSettings& look = engine::RenderSettings::of(engine());
    look.fog = saved_.fog;
    look.fogColor = saved_.fogColor;
    look.fogDensity = saved_.fogDensity;
    look.ambientLight = saved_.ambient;
    if (engine::Light* sun = findSun(engine())) {
        sun->color = saved_.sunColor;
        sun->intensity = saved_.sunIntensity;
        sun->transform().setRotation(asQuat(saved_.sunRotation));
    }
    saved_.applied = false;
}

void buildAtmosphere(LevelBuild&, const AssetReader& r, engine::GameObject& go) {
    auto& air = go.addComponent<Atmosphere>();
    // Each field's current value serves as the fallback, so a missing key keeps the default
    // declared in the class.
    air.fogColor = r.color("fog", air.fogColor);
    air.fogDensity = r.number("fogDensity", air.fogDensity);
    if (air.fogDensity < 0.0f) r.fail("fogDensity", "must not be negative");
    air.ambientLight = r.color("ambient", air.ambientLight);
    air.sunColor = r.color("sun", air.sunColor);
    air.sunIntensity = r.number("sunIntensity", air.sunIntensity);
    air.sunAngles = r.vec3("sunAngles", air.sunAngles);
    air.weather = r.text("weather", "");
    air.horizon = r.color("horizon", glm::vec4(0.0f));
}

}  // namespace content
