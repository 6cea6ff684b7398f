#include "content/gameplay/PlaneCatalog.h"

#include <fmt/format.h>

#include "content/gameplay/AssetReader.h"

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
        p.length = positive(m, "length");
        p.wingspan = positive(m, "wingspan");
        p.engines = m.integer("engines");
        if (p.engines != 1 && p.engines != 2) m.fail("engines", "a plane has 1 or 2 engines");
        const std::string wing = m.text("wing");
        if (wing != "high" && wing != "low") m.fail("wing", "expected \"high\" or \"low\"");
        p.highWing = wing == "high";
        p.body = m.color("body");
        p.wings = m.color("wings");
        p.trim = m.color("trim");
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
