/*
 * Turns the asset "planes" into the checked list of PlaneEntry records that the rest of the game
 * indexes by plane number. readPlaneCatalog walks the entries in file order, so the position in
 * the asset is the plane's index; for each it reads the flight values, then the "model" object,
 * then hands "motion" to readMotion. A bad value is reported through the reader that holds the
 * key, and the code after a check relies on fail() not returning. Each reader's finish() comes
 * after the last read of its object, an order to keep when adding a key.
 */
#include "content/gameplay/PlaneCatalog.h"

#include <fmt/format.h>

#include "content/gameplay/AssetReader.h"
#include "content/looks/PlaneParts.h"

namespace content {

namespace {

float positive(const AssetReader& r, const char* key) {
    // Written as "not greater than zero" so that NaN is refused along with 0 and negative values.
    const float v = r.number(key);
    if (!(v > 0.0f)) r.fail(key, "must be positive");
    return v;
}

float notNegative(const AssetReader& r, const char* key) {
    const float v = r.number(key);
    if (v < 0.0f) r.fail(key, "must not be negative");
    return v;
}

// Joins the names of the known kinds with ", " for the error message; the separator is left out
// before the first name only.
std::string kindNames() {
    std::string names;
    for (const looks::ModelKind& k : looks::modelKinds())
        names += (names.empty() ? "" : ", ") + std::string(k.name);
    return names;
}

using SurfaceType = game::AeroplaneControlSurfaceAnimator::ControlSurface::Type;

// Matches the name exactly, case included. A new surface type needs a row in the table and its
// name in the error text, which is written out by hand.
SurfaceType surfaceType(const AssetReader& r) {
    static const std::pair<const char*, SurfaceType> kTypes[] = {
        {"Aileron", SurfaceType::Aileron},
        {"Elevator", SurfaceType::Elevator},
        {"Rudder", SurfaceType::Rudder},
        {"RuddervatorNegative", SurfaceType::RuddervatorNegative},
        {"RuddervatorPositive", SurfaceType::RuddervatorPositive},
    };
    const std::string name = r.text("type");
    for (const auto& [known, type] : kTypes)
        if (name == known) return type;
    r.fail("type", fmt::format("unknown surface '{}' (one of: Aileron, Elevator, Rudder, "
                               "RuddervatorNegative, RuddervatorPositive)",
                               name));
}

PlaneMotion readMotion(const AssetReader& m) {
    PlaneMotion motion;
    motion.engineSound = m.text("engineSound");
    motion.windSound = m.text("windSound");
    // Without a "propeller" object the defaults of PlaneMotion stand: 2000 rpm, a band from 0.25
    // to 0.5 and no blur opacities.
    if (const std::optional<AssetReader> p = m.optionalObject("propeller")) {
        motion.maxRpm = notNegative(*p, "maxRpm");
        motion.blurStart = p->number("blurStart");
        motion.blurEnd = p->number("blurEnd");
        // An equal start and end pass: the band may have no width, but it may not run backwards.
        if (motion.blurEnd < motion.blurStart) p->fail("blurEnd", "must not be below blurStart");
        motion.blurOpacities = p->numberList("blur");
        for (const float opacity : motion.blurOpacities)
            if (opacity < 0.0f || opacity > 1.0f) p->fail("blur", "opacities run from 0 to 1");
        p->finish();
    }
    for (const AssetReader& s : m.optionalObjects("surfaces")) {
        PlaneMotion::Surface surface{surfaceType(s), s.number("amount"), s.number("finX", 0.0f),
                                     s.number("cant", 0.0f)};
        // The fin's offset is measured from the centre line, so 0.5 is the wing tip: with a span
        // of 10 m, 0.2 puts the fins 2 m out on each side.
        if (surface.finX < 0.0f || surface.finX > 0.5f)
            s.fail("finX", "is a fraction of the span from 0 to 0.5");
        motion.surfaces.push_back(surface);
        s.finish();
    }
    if (const std::optional<AssetReader> x = m.optionalObject("exhaust")) {
        motion.exhaust = true;
        motion.exhaustColour = x->color("colour");
        motion.exhaustMinColour = x->color("minColour");
        x->finish();
    }
    m.finish();
    return motion;
}

}  // namespace

std::vector<PlaneEntry> readPlaneCatalog(engine::AssetStore& assets) {
    constexpr const char* kPath = "planes";
    const AssetReader catalogue(kPath, assets.json(kPath));
    std::vector<PlaneEntry> planes;
    for (const AssetReader& r : catalogue.objects("planes")) {
        PlaneEntry p;
        p.name = r.text("name");
        p.planeSpeed = positive(r, "planeSpeed");
        p.campos = r.vec3("campos");
        p.mass = positive(r, "mass");
        p.drag = notNegative(r, "drag");
        p.angularDrag = notNegative(r, "angularDrag");
        const AssetReader m = r.object("model");
        p.kind = m.text("kind");
        const looks::ModelKind* kind = looks::modelKind(p.kind);
        if (!kind)
            m.fail("kind", fmt::format("unknown kind '{}' (one of: {})", p.kind, kindNames()));
        // The engine count and the wing's height come from the kind, not from the asset, so the
        // pointer must have passed the check above.
        p.engines = kind->engines;
        p.highWing = kind->highWing;
        p.length = positive(m, "length");
        p.wingspan = positive(m, "wingspan");
        const std::vector<AssetReader> paints = m.objects("paints");
        // The count is checked before the loop because p.paints is an array of fixed size: a
        // fourth scheme would be written past its end.
        if (paints.size() != kPaintSchemes)
            m.fail("paints", fmt::format("lists {} paint schemes; a plane has {}", paints.size(),
                                         kPaintSchemes));
        for (std::size_t i = 0; i < paints.size(); ++i) {
            p.paints[i] = {paints[i].text("name"), paints[i].color("main"),
                           paints[i].color("accent")};
            paints[i].finish();
        }
        m.finish();
        p.motion = readMotion(r.object("motion"));
        r.finish();
        planes.push_back(std::move(p));
    }
    catalogue.finish();
    // Checked after every entry has been read, so a fault inside a plane is reported before a
    // wrong number of planes.
    if (planes.size() != kPlaneCount)
        catalogue.fail("planes",
                       fmt::format("lists {} planes; the game has {}", planes.size(), kPlaneCount));
    return planes;
}

}  // namespace content
