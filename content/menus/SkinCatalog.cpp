/*
 * Reads the skins asset into a list of models with their paints, checking each entry as it goes.
 * The skins screen indexes the result directly, so the ranges and counts it depends on are checked
 * here.
 */
#include "content/menus/SkinCatalog.h"

#include <fmt/format.h>

#include "content/gameplay/AssetReader.h"

namespace content {

namespace {

constexpr const char* kAsset = "skins";

}  // namespace

std::vector<SkinModel> readSkinCatalog(engine::AssetStore& assets) {
    const AssetReader top(kAsset, assets.json(kAsset));
    std::vector<SkinModel> out;
    for (const AssetReader& m : top.objects("models")) {
        SkinModel model;
        model.plane = m.integer("plane");
        // The skins screen uses this number as an index into the plane catalogue.
        if (model.plane < 0 || model.plane >= kPlaneCount)
            m.fail("plane",
                   fmt::format("the catalogue's planes run from 0 to {}", kPlaneCount - 1));
        for (const AssetReader& p : m.objects("paints")) {
            PaintScheme paint;
            paint.name = p.text("name");
            paint.main = p.color("main");
            paint.accent = p.color("accent");
            p.finish();
            model.paints.push_back(paint);
        }
        // At least one, because the screen builds each model with its first paint; at most six,
        // because the button row holds no more.
        if (model.paints.empty() || model.paints.size() > static_cast<std::size_t>(kMostSkinPaints))
            m.fail("paints", fmt::format("a model has 1 to {} paints", kMostSkinPaints));
        m.finish();
        out.push_back(std::move(model));
    }
    top.finish();
    if (out.size() != static_cast<std::size_t>(kSkinModels))
        top.fail("models",
                 fmt::format("has {} models; the screen shows {}", out.size(), kSkinModels));
    return out;
}

}  // namespace content
