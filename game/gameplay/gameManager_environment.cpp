// The level's environment: sky, environment assets, airport textures and camera effects.
#include "engine/render/Components.h"
#include "game/gameplay/gameManager.h"
#include "game/state/my_SaveData.h"
#include "game/world/CameraClip.h"
#include "game/world/CameraManager.h"

namespace game {

namespace {

// Shared by loadEnvironment and CameraFarControl, so both set the same view distance.
constexpr float kOpenFarClip = 30000.0f;
// These three are child positions under every camera in CameraManager::Cam; reordering those
// children would switch the wrong effect.
constexpr std::size_t kSnowEffect = 0;
constexpr std::size_t kRainEffect = 1;
constexpr std::size_t kDustEffect = 2;

void showEffect(CameraManager* cameras, std::size_t child, bool active) {
    if (!cameras) return;
    for (const auto& cam : cameras->Cam) cam->child(child).setActive(active);
}

}  // namespace

// Clears the result flags of the previous attempt. Equal damage values make the ratio in
// frameGauges 1, a full gauge, and totalDamage must not be 0 because it is the divisor there.
void gameManager::CheckMode() {
    comp = false;
    fail = false;
    totalDamage = 100.0f;
    currentDamage = 100.0f;
    const int mode = my_SaveData::Instance().ModeID();
    if (mode == 1 || mode == 2) setEnvironment();

    const Level_Data& record = levelRecord();
    CameraManager* cameras = CameraManager::Instance.get();
    // The flags are tested one by one, not as alternatives: a desert level that is also rainy gets
    // the desert assets and the rain. If two environments were set, both would load and the later
    // one's airport textures would stay.
    if (record.desertLevel) {
        loadEnvironment("Environment/DesEnv", desertAirportTex, desMainAirportTex);
        showEffect(cameras, mode == 1 ? kSnowEffect : kDustEffect, true);
    }
    if (record.greenLevel)
        loadEnvironment("Environment/GreenEnv", greenAirportTex, greenMainAirportTex);
    if (record.rainyLevel) showEffect(cameras, kRainEffect, true);
    if (record.cityLevels)
        loadEnvironment("Environment/CityEnv", cityAirportTex, cityMainAirportTex);
    if (record.snowLevel)
        loadEnvironment("Environment/SnowEnv", snowAirportTex, snowMainAirportTex);
    // Every level, snow or not: so a mode-1 desert level loses the effect it just turned on.
    showEffect(cameras, kSnowEffect, record.snowLevel);
}

void gameManager::setEnvironment() {
    engine::RenderSettings::setSkybox(levelRecord().skyBox);
}

void gameManager::loadEnvironment(std::string_view path,
                                  const std::vector<engine::TextureRef>& airportTex,
                                  const std::vector<engine::TextureRef>& mainAirportTex) {
    // Each call creates another environment object, and nothing here removes an earlier one.
    engine::GameObject& environment = engine().instantiate(path);
    environment.setActive(true);
    if (CameraClip* clip = CameraClip::instance.get()) clip->camera1->farClipPlane = kOpenFarClip;
    // The same airport object serves all environments; the textures set below give it the look of
    // the level.
    desertAirport->setActive(true);
    for (std::size_t i = 0; i < airportMaterial.size(); ++i) {
        // Textures pair with materials by position. A list shorter than the materials throws at
        // the first missing entry, while extra textures are ignored.
        const engine::TextureRef& texture = airportTex.at(i);
        airportMaterial[i]->setMainTexture(texture);
        airportMaterial[i]->setTexture("_DetailAlbedoMap", texture);
        airportMaterial[i]->setTexture("_EmissionMap", texture);
    }
    for (std::size_t i = 0; i < airportMainMaterial.size(); ++i)
        airportMainMaterial[i]->setMainTexture(mainAirportTex.at(i));
}

void gameManager::CameraFarControl() {
    // Has to come before levelRecord, which needs a level that could start.
    if (!levelStartProblem().empty()) return;  // no level started: the far clip stays
    const Level_Data& record = levelRecord();
    // One true flag is enough, and several just write the same value again. A level with
    // rainyLevel alone keeps its far clip.
    for (const bool open :
         {record.desertLevel, record.greenLevel, record.cityLevels, record.snowLevel})
        if (open && CameraClip::instance)
            CameraClip::instance->camera1->farClipPlane = kOpenFarClip;
}

}  // namespace game
