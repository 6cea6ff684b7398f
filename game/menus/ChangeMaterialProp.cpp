/*
 * Pushes the stored scheme's texture into the paint material on each update, and can read that
 * material back to tell which scheme it wears. No index is kept between the two: the material's
 * own detail map is the only record.
 */
#include "game/menus/ChangeMaterialProp.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game {

void ChangeMaterialProp::inspect(engine::Inspector<ChangeMaterialProp>& t) {
    t.field("planeGameplayMaterial", &ChangeMaterialProp::planeGameplayMaterial)
        .field("planeDetailMap1", &ChangeMaterialProp::planeDetailMap1)
        .property("wornScheme", &ChangeMaterialProp::wornScheme);
}

// The first matching entry wins, so a texture listed twice reports its lower index. An empty map
// slot gives -1.
int ChangeMaterialProp::wornScheme() const {
    if (planeGameplayMaterial.empty() || !planeGameplayMaterial.front()) return -1;
    const engine::TextureRef worn = planeGameplayMaterial.front()->getTexture("_DetailAlbedoMap");
    for (std::size_t i = 0; i < planeDetailMap1.size(); ++i)
        if (worn && planeDetailMap1[i] == worn) return static_cast<int>(i);
    return -1;
}

void ChangeMaterialProp::update() {
    if (planeGameplayMaterial.empty() || !planeGameplayMaterial.front()) return;
    const int scheme = engine::Prefs::getInt("TextureGameplay");
    // The sign is tested before the cast, which would turn -1 into a huge index. With 8 textures,
    // 0 to 7 pass.
    if (scheme < 0 || static_cast<std::size_t>(scheme) >= planeDetailMap1.size()) {
        if (reportedScheme_ != scheme)
            engine::Log::error(fmt::format(
                "{}: the stored TextureGameplay {} names no paint scheme (0 to {}); the plane "
                "keeps its paint",
                gameObject().name(), scheme, static_cast<int>(planeDetailMap1.size()) - 1));
        // Keeping the rejected value stops the same error from being logged every frame.
        reportedScheme_ = scheme;
        return;
    }
    engine::Material& paint = *planeGameplayMaterial.front();
    const engine::TextureRef& map = planeDetailMap1[static_cast<std::size_t>(scheme)];
    paint.setTexture("_DetailAlbedoMap", map);
    paint.setTexture("_EmissionMap", map);
}

}  // namespace game
