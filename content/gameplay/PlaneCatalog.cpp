#include "content/gameplay/PlaneCatalog.h"

#include <fmt/format.h>

#include "content/gameplay/AssetReader.h"
#include "content/looks/PlaneParts.h"

namespace content {

namespace {

float positive(const AssetReader& r, const char* key) {
    const float v = r.number(key);
    if (!(v > 0.0f)) r.fail(key, "must be positive");
    return v;
}

float notNegative(const AssetReader& r, const char* key) {
    const float v = r.number(key);
    if (v < 0.0f) r.fail(key, "must not be negative");
    return v;
}

std::string kindNames() {
    std::string names;
    for (const looks::ModelKind& k : looks::modelKinds())
        names += (names.empty() ? "" : ", ") + std::string(k.name);
    return names;
}

}  // namespace

std::vector<PlaneSpec> readPlaneCatalog(engine::AssetStore& assets) {
    constexpr const char* kPath = "planes";
    const AssetReader catalogue(kPath, assets.json(kPath));
    std::vector<PlaneSpec> planes;
    for (const AssetReader& r : catalogue.objects("planes")) {
        PlaneSpec p;
        p.name = r.text("name");
        p.planeSpeed = positive(r, "planeSpeed");
        p.campos = r.vec3("campos");
        p.mass = positive(r, "mass");
        p.drag = notNegative(r, "drag");
        p.angularDrag = notNegative(r, "angularDrag");
        const AssetReader m = r.object("model");
        p.kind = m.text("kind");
        const looks::ModelKind* kind = looks::modelKind(p.kind);
        if (!kind) m.fail("kind", fmt::format("unknown kind '{}' (one of: {})", p.kind, kindNames()));
        p.engines = kind->engines;
        p.highWing = kind->highWing;
        p.length = positive(m, "length");
        p.wingspan = positive(m, "wingspan");
        const std::vector<AssetReader> paints = m.objects("paints");
        if (paints.size() != kPaintSchemes)
            m.fail("paints", fmt::format("lists {} paint schemes; a plane has {}", paints.size(),
                                         kPaintSchemes));
        for (std::size_t i = 0; i < paints.size(); ++i) {
            p.paints[i] = {paints[i].text("name"), paints[i].color("main"), paints[i].color("accent")};
            paints[i].finish();
        }
        m.finish();
        r.finish();
        planes.push_back(std::move(p));
    }
    catalogue.finish();
    if (planes.size() != kPlaneCount)
        catalogue.fail("planes",
                       fmt::format("lists {} planes; the game has {}", planes.size(), kPlaneCount));
    return planes;
}

}  // namespace content
