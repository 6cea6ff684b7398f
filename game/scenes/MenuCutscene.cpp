/*
 * Steps a menu backdrop through four shot objects while switching two environments and repainting
 * a shared set of materials. start() launches the first pass of Cutscene(), and each pass ends by
 * launching the next. shot_ is set before the objects change, so the inspected property agrees
 * with what is being shown.
 */
#include "game/scenes/MenuCutscene.h"

#include <cstddef>

namespace game {

namespace {

using engine::setActive;

}  // namespace

void MenuCutscene::inspect(engine::Inspector<MenuCutscene>& t) {
    using M = MenuCutscene;
    t.field("cutsceneDur1", &M::cutsceneDur1)
        .field("cutsceneDur2", &M::cutsceneDur2)
        .field("cutsceneDur3", &M::cutsceneDur3)
        .field("cutsceneDur4", &M::cutsceneDur4)
        .field("cutscene1", &M::cutscene1)
        .field("cutscene2", &M::cutscene2)
        .field("cutscene3", &M::cutscene3)
        .field("cutscene4", &M::cutscene4)
        .field("snowEnv", &M::snowEnv)
        .field("cityEnv", &M::cityEnv)
        .property("shot", &M::shot)
        .op("Cutscene", &M::Cutscene);
}

void MenuCutscene::start() {
    startRoutine(Cutscene());
}

// Pairs materials and textures by index and stops at the shorter list, so surplus materials keep
// the textures they had. A null material is skipped without shifting the pairs: with a null at
// index 1, material 2 still gets texture 2.
void MenuCutscene::paint(const std::vector<engine::TextureRef>& textures) {
    // As the level start paints the airport: the texture is the material's main texture and
    // its detail and emission maps.
    for (std::size_t i = 0; i < airportMaterial.size() && i < textures.size(); ++i) {
        engine::Material* material = airportMaterial[i].get();
        if (!material) continue;
        material->setMainTexture(textures[i]);
        material->setTexture("_DetailAlbedoMap", textures[i]);
        material->setTexture("_EmissionMap", textures[i]);
    }
}

engine::Routine MenuCutscene::Cutscene() {
    shot_ = 1;
    // The fourth shot is the only one a finished pass leaves active, so it is the only one hidden
    // here. On the first pass the second and third keep the state the scene gave them.
    setActive(cutscene4, false);
    setActive(cutscene1, true);
    setActive(cityEnv, true);
    setActive(snowEnv, false);
    paint(greenAirportTex);
    co_await engine::wait::seconds(cutsceneDur1);
    shot_ = 2;
    setActive(cutscene1, false);
    setActive(cutscene2, true);
    co_await engine::wait::seconds(cutsceneDur2);
    shot_ = 3;
    setActive(cutscene2, false);
    setActive(cutscene3, true);
    co_await engine::wait::seconds(cutsceneDur3);
    shot_ = 4;
    setActive(cutscene3, false);
    setActive(cutscene4, true);
    setActive(cityEnv, false);
    setActive(snowEnv, true);
    paint(snowAirportTex);
    co_await engine::wait::seconds(cutsceneDur4);
    startRoutine(Cutscene());
}

}  // namespace game
