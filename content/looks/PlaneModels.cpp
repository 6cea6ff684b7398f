// The fifteen plane models. Each is built from the catalogue's length and span inside the
// envelope of its collision shapes (see PlaneFrame), so the physics flies what is drawn. Paint
// slots: First the scheme's main colour, Second its accent.
#include <cmath>

#include "content/looks/PlaneParts.h"

namespace content::looks {

namespace {

// Used for the half and quarter turns of the three facing helpers below.
constexpr float kPi = 3.14159265359f;
// Short names for the two paint slots. They apply to `m.paint`; calls on `m.trim` name `Slot`
// directly because its two colours are not the scheme's.
constexpr Slot kMain = Slot::First;
constexpr Slot kAccent = Slot::Second;

// The frame's measures under short names, as a model's drawing uses them.
struct Dims {
    // Models place parts along z as fractions of L measured from the middle, with the nose at +0.5
    // L and the tail end at -0.5 L. Sizes across the body scale with r and those of wings and tail
    // mostly with c, so a change in one catalogue measure reshapes the plane without new
    // constants.
    float L, S, r, c, by, wy, wz, tz, nose;
    explicit Dims(const PlaneFrame& f)
        : L(f.length),
          S(f.span),
          r(f.radius),
          c(f.chord),
          by(f.bodyY),
          wy(f.wingY),
          wz(f.wingZ),
          tz(f.tailZ),
          nose(f.length * 0.5f) {}
};

// A half turn about y carries +z onto -z. Fans that face the tail use it: the pusher propeller,
// the jet turbines and the alien core.
glm::quat facingBack() {
    return glm::angleAxis(kPi, glm::vec3(0.0f, 1.0f, 0.0f));
}
// A quarter turn about x that carries +z onto +y, for the main rotor. With the opposite sign the
// rotor would face the ground.
glm::quat facingUp() {
    return glm::angleAxis(-kPi * 0.5f, glm::vec3(1.0f, 0.0f, 0.0f));
}
// A quarter turn about y that carries +z onto +x, for the tail rotor.
glm::quat facingRight() {
    return glm::angleAxis(kPi * 0.5f, glm::vec3(0.0f, 1.0f, 0.0f));
}

// The usual places of a single nose engine's fires: the engine, and the right wing's root.
void singleEngineFires(PlaneModel& m, const Dims& d) {
    // Assigns the list instead of adding to it, so fires set earlier are replaced. For L = 10 the
    // engine fire sits at z = 4, one unit behind the nose.
    m.fires = {glm::vec3(0.0f, d.by, d.L * 0.4f), glm::vec3(d.S * 0.3f, d.wy, 0.0f)};
    // The trail starts at the tail end, a little above the body's axis.
    m.trail = {0.0f, d.by + d.r * 0.3f, -d.L * 0.5f};
}

// V struts from the lower fuselage to a high wing, both sides.
void wingStruts(PlaneModel& m, const Dims& d, float outboard, bool vee) {
    // The factor of -1 or 1 on x mirrors one description onto both sides; the models below use the
    // same pattern.
    for (const float side : {-1.0f, 1.0f}) {
        // The foot is measured with the frame's radius, not a model's own. In the bush plane,
        // whose local r is 1.3 times larger, 0.95 of the frame's radius is only about 0.73 of r,
        // so the foot lies further in.
        const glm::vec3 foot(side * d.r * 0.95f, d.by - d.r * 0.6f, d.wz);
        if (vee) {
            // Both struts share the foot and spread to 0.28 chord ahead of and behind the wing's
            // reference z, meeting the wing 0.56 chord apart and 0.06 below its height.
            strut(m.paint, kMain, foot, {side * outboard, d.wy - 0.06f, d.wz + d.c * 0.28f}, 0.05f);
            strut(m.paint, kMain, foot, {side * outboard, d.wy - 0.06f, d.wz - d.c * 0.28f}, 0.05f);
        } else {
            // A single strut goes straight up to the wing's reference z and is a little thicker
            // than each of a pair.
            strut(m.paint, kMain, foot, {side * outboard, d.wy - 0.06f, d.wz}, 0.06f);
        }
    }
}

// A nose propeller, its fan slot and its fires.
void nosePropeller(PlaneModel& m, const Dims& d, float radius, int blades, float y) {
    // The disc stands 0.1 ahead of the nose so the blades turn clear of it. `y` is a parameter
    // because some models move the nose off the frame's body height. `glm::quat(1, 0, 0, 0)` takes
    // w first, so it is the identity and the fan keeps facing +z.
    m.fans.push_back({"Propeller",
                      {0.0f, y, d.nose + 0.1f},
                      glm::quat(1, 0, 0, 0),
                      radius,
                      FanMount::Propeller,
                      blades});
    // This overwrites `m.fires` and `m.trail`, so a model that wants others must set them after
    // calling `nosePropeller`.
    singleEngineFires(m, d);
}

// --- propeller trainers and tourers ------------------------------------------------------------

// Piper Cub: the classic high-wing trainer; square-tipped wing on V struts, rounded rudder.
void cub(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // Sections run from nose to tail as z, half width, half height and centre height. Raising the
    // centre while growing the height lifts only the roof: at 0.2 L the top is at by + 1.55 r
    // while the belly stays at by - 1.05 r, close to the by - r of the section before. Further
    // back the centre climbs to by + 0.5 r, which sweeps the belly up to the tail.
    const std::vector<Section> hull = {{d.nose, 0.78f * r, 0.78f * r, by},
                                       {0.38f * L, 0.95f * r, 1.0f * r, by},
                                       {0.2f * L, 1.0f * r, 1.3f * r, by + 0.25f * r},
                                       {-0.05f * L, 0.9f * r, 1.15f * r, by + 0.15f * r},
                                       {-0.3f * L, 0.5f * r, 0.7f * r, by + 0.3f * r},
                                       {-0.5f * L, 0.12f * r, 0.25f * r, by + 0.5f * r}};
    body(m, hull);
    // The stripe is given the same sections as the body so that it can follow the skin. Pass both
    // the same list, and keep the two z limits within its range.
    stripe(m, hull, 0.36f * L, -0.47f * L, 0.3f, -0.05f);
    cowling(m, {0.0f, by, d.nose}, 0.8f * r, 0.12f * L, kMain);
    // The front edge starts half a chord ahead of d.wz, which centres the root chord on it. The
    // tip chord of 0.92 c keeps the wing almost square, and the 0.012 S is the rise from root to
    // tip.
    wings(m.paint, kMain, 0.0f, d.wy, d.wz + d.c * 0.5f, d.S * 0.5f, d.c, d.c * 0.92f, 0.0f,
          d.S * 0.012f, d.c * 0.13f);
    // The struts meet the wing at 0.32 S, about two thirds of the way to the tip at 0.5 S.
    wingStruts(m, d, d.S * 0.32f, true);
    wings(m.paint, kMain, 0.0f, by + 0.35f * r, d.tz + d.c * 0.35f, d.S * 0.16f, d.c * 0.5f,
          d.c * 0.42f, d.c * 0.06f, 0.0f, d.c * 0.06f);
    tailFin(m.paint, kAccent, {0.0f, by + 0.45f * r, d.tz + d.c * 0.3f}, d.c * 0.62f, 2.0f * r,
            d.c * 0.5f, d.c * 0.18f, 0.07f);
    canopy(m, {0.0f, by + 0.95f * r, 0.27f * L}, {1.85f * r, 1.0f * r, 0.18f * L});
    windows(m, by + 0.55f * r, 0.02f * L, 0.24f * L, 1.0f * r, 2, 0.55f * r);
    // The tip light repeats the wing's half span and its rise of 0.012 S. When the wing's numbers
    // change, these must follow or the light floats off the tip.
    navLights(m, {d.S * 0.5f, d.wy + d.S * 0.012f, d.wz}, {0.0f, by + 0.8f * r, -0.5f * L});
    m.gear = Gear::Fixed;
    nosePropeller(m, d, 0.13f * L, 2, by);
}

// Trainer: a tricycle high-wing trainer; swept fin with a dorsal fillet, tapered wing tips,
// single struts, wheel spats.
void trainer(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The nose centre is 0.05 r below the body's. The cowling and the propeller call below use the
    // same offset, so the three stay on one axis.
    const std::vector<Section> hull = {{d.nose, 0.66f * r, 0.66f * r, by - 0.05f * r},
                                       {0.36f * L, 0.95f * r, 1.0f * r, by},
                                       {0.18f * L, 1.0f * r, 1.3f * r, by + 0.25f * r},
                                       {-0.08f * L, 0.85f * r, 1.1f * r, by + 0.2f * r},
                                       {-0.32f * L, 0.45f * r, 0.6f * r, by + 0.35f * r},
                                       {-0.5f * L, 0.1f * r, 0.2f * r, by + 0.5f * r}};
    body(m, hull);
    stripe(m, hull, 0.45f * L, -0.48f * L, 0.28f, -0.25f);
    cowling(m, {0.0f, by - 0.05f * r, d.nose}, 0.68f * r, 0.1f * L, kAccent);
    wings(m.paint, kMain, 0.0f, d.wy, d.wz + d.c * 0.5f, d.S * 0.5f, d.c, d.c * 0.68f, d.c * 0.08f,
          d.S * 0.02f, d.c * 0.13f);
    wingStruts(m, d, d.S * 0.3f, false);
    wings(m.paint, kMain, 0.0f, by + 0.45f * r, d.tz + d.c * 0.3f, d.S * 0.17f, d.c * 0.55f,
          d.c * 0.42f, d.c * 0.08f, d.S * 0.01f, d.c * 0.06f);
    // The fin's sweep of 0.6 c plus its tip chord of 0.35 c comes to 0.95 c, more than the root
    // chord of 0.8 c, so the top of the fin overhangs the back of its root.
    tailFin(m.paint, kAccent, {0.0f, by + 0.5f * r, d.tz + d.c * 0.55f}, d.c * 0.8f, 2.3f * r,
            d.c * 0.35f, d.c * 0.6f, 0.07f);
    // The dorsal fillet is a very low fin: it rises only 0.45 r over a sweep of 0.55 c, which
    // makes a long shallow ramp ahead of the main fin.
    tailFin(m.paint, kMain, {0.0f, by + 0.6f * r, -0.16f * L}, d.c * 0.6f, 0.45f * r, d.c * 0.05f,
            d.c * 0.55f, 0.05f);
    canopy(m, {0.0f, by + 0.95f * r, 0.24f * L}, {1.9f * r, 1.05f * r, 0.2f * L});
    windows(m, by + 0.55f * r, -0.02f * L, 0.18f * L, 1.0f * r, 2, 0.5f * r);
    // The tip light follows the wing's 0.02 S rise and moves slightly back, as the tip is swept.
    navLights(m, {d.S * 0.5f, d.wy + d.S * 0.02f, d.wz - d.c * 0.05f},
              {0.0f, by + 0.6f * r, -0.5f * L});
    m.gear = Gear::Spats;
    nosePropeller(m, d, 0.12f * L, 2, by - 0.05f * r);
}

// Bush Hauler: slab-sided, broad square wing on V struts, a cargo pod under the belly, fat
// tundra tyres.
void bushPlane(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    // Only the local r is widened. Helpers that take `d`, such as `wingStruts` and
    // `nosePropeller`, still work with the frame's radius.
    const float r = d.r * 1.3f, L = d.L, by = d.by;
    const std::vector<Section> hull = {{d.nose, 0.8f * r, 0.8f * r, by},
                                       {0.35f * L, 1.0f * r, 1.0f * r, by},
                                       {0.15f * L, 1.0f * r, 1.25f * r, by + 0.2f * r},
                                       {-0.1f * L, 0.9f * r, 1.1f * r, by + 0.15f * r},
                                       {-0.35f * L, 0.45f * r, 0.55f * r, by + 0.35f * r},
                                       {-0.5f * L, 0.15f * r, 0.22f * r, by + 0.45f * r}};
    // Four sides give the cross-section flat slabs; other hulls pass 6 to 10 or leave the default.
    body(m, hull, 4);
    stripe(m, hull, 0.34f * L, -0.45f * L, 0.2f, 0.1f);
    cowling(m, {0.0f, by, d.nose}, 0.62f * r, 0.12f * L, kAccent);
    // With a root chord of 1.1 c the front edge moves to 0.55 c, so the chord stays centred on
    // d.wz.
    wings(m.paint, kMain, 0.0f, d.wy, d.wz + d.c * 0.55f, d.S * 0.5f, d.c * 1.1f, d.c * 1.05f, 0.0f,
          d.S * 0.015f, d.c * 0.14f);
    wingStruts(m, d, d.S * 0.3f, true);
    wings(m.paint, kMain, 0.0f, by + 0.3f * r, d.tz + d.c * 0.45f, d.S * 0.19f, d.c * 0.6f,
          d.c * 0.55f, 0.0f, 0.0f, d.c * 0.06f);
    tailFin(m.paint, kAccent, {0.0f, by + 0.3f * r, d.tz + d.c * 0.45f}, d.c * 0.75f, 2.2f * r,
            d.c * 0.62f, d.c * 0.12f, 0.08f);
    // The cargo pod.
    body(m,
         {{0.2f * L, 0.2f * r, 0.1f * r, by - 0.85f * r},
          {0.12f * L, 0.6f * r, 0.3f * r, by - 0.9f * r},
          {-0.15f * L, 0.55f * r, 0.28f * r, by - 0.88f * r},
          {-0.28f * L, 0.15f * r, 0.08f * r, by - 0.8f * r}},
         6, kAccent);
    canopy(m, {0.0f, by + 0.9f * r, 0.24f * L}, {1.8f * r, 0.9f * r, 0.18f * L});
    windows(m, by + 0.5f * r, -0.05f * L, 0.2f * L, 0.97f * r, 3, 0.5f * r);
    navLights(m, {d.S * 0.5f, d.wy + d.S * 0.015f, d.wz}, {0.0f, by + 0.6f * r, -0.5f * L});
    m.gear = Gear::Tundra;
    nosePropeller(m, d, 0.13f * L, 3, by);
}

// Sea Spray: a floatplane; rounded cabin, tall fin with a ventral strake, two floats.
void floatPlane(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The cabin section at 0.16 L is the largest, 1.05 r by 1.35 r. The window line below stands
    // at 1.02 r, between that width and the 0.9 r of the next section.
    const std::vector<Section> hull = {{d.nose, 0.75f * r, 0.75f * r, by},
                                       {0.36f * L, 1.0f * r, 1.05f * r, by},
                                       {0.16f * L, 1.05f * r, 1.35f * r, by + 0.25f * r},
                                       {-0.1f * L, 0.9f * r, 1.15f * r, by + 0.2f * r},
                                       {-0.34f * L, 0.45f * r, 0.6f * r, by + 0.35f * r},
                                       {-0.5f * L, 0.12f * r, 0.2f * r, by + 0.45f * r}};
    // Ten sides instead of the usual eight, for a rounder cabin.
    body(m, hull, 10);
    stripe(m, hull, 0.44f * L, -0.46f * L, 0.3f, -0.3f);
    cowling(m, {0.0f, by, d.nose}, 0.76f * r, 0.12f * L, kAccent);
    wings(m.paint, kMain, 0.0f, d.wy, d.wz + d.c * 0.5f, d.S * 0.5f, d.c, d.c * 0.8f, d.c * 0.05f,
          d.S * 0.015f, d.c * 0.13f);
    wingStruts(m, d, d.S * 0.3f, true);
    wings(m.paint, kMain, 0.0f, by + 0.4f * r, d.tz + d.c * 0.3f, d.S * 0.17f, d.c * 0.55f,
          d.c * 0.45f, d.c * 0.06f, 0.0f, d.c * 0.06f);
    tailFin(m.paint, kAccent, {0.0f, by + 0.45f * r, d.tz + d.c * 0.6f}, d.c * 0.85f, 2.7f * r,
            d.c * 0.4f, d.c * 0.55f, 0.07f);
    // A negative height makes the fin grow downwards: the strake starts at by - 0.3 r and ends at
    // by - r, below the tail.
    tailFin(m.paint, kAccent, {0.0f, by - 0.3f * r, d.tz + d.c * 0.1f}, d.c * 0.4f, -0.7f * r,
            d.c * 0.15f, d.c * 0.15f, 0.05f);
    canopy(m, {0.0f, by + 1.0f * r, 0.23f * L}, {1.9f * r, 1.05f * r, 0.2f * L});
    windows(m, by + 0.6f * r, -0.05f * L, 0.18f * L, 1.02f * r, 3, 0.5f * r);
    navLights(m, {d.S * 0.5f, d.wy + d.S * 0.015f, d.wz}, {0.0f, by + 0.6f * r, -0.5f * L});
    m.gear = Gear::Floats;
    nosePropeller(m, d, 0.12f * L, 3, by);
}

// Stunt Biplane: two staggered wings on N struts, open cockpit, radial cowling.
void biplane(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    const std::vector<Section> hull = {{d.nose, 0.9f * r, 0.9f * r, by},
                                       {0.36f * L, 1.0f * r, 1.0f * r, by},
                                       {0.1f * L, 1.0f * r, 1.05f * r, by + 0.05f * r},
                                       {-0.2f * L, 0.7f * r, 0.8f * r, by + 0.15f * r},
                                       {-0.5f * L, 0.15f * r, 0.25f * r, by + 0.4f * r}};
    body(m, hull);
    stripe(m, hull, 0.3f * L, -0.47f * L, 0.3f, 0.1f);
    cowling(m, {0.0f, by, d.nose}, 0.98f * r, 0.13f * L, kAccent);
    // The two wing levels are 2.45 r apart. Wings, struts and the tip light all refer to them, so
    // moving a level here moves everything attached to it.
    const float upper = by + 1.7f * r, lower = by - 0.75f * r;
    // The upper wing's front edge is at 0.75 c and the lower's at 0.5 c, a stagger of a quarter
    // chord.
    wings(m.paint, kAccent, 0.0f, upper, d.wz + d.c * 0.75f, d.S * 0.5f, d.c * 0.9f, d.c * 0.85f,
          d.c * 0.1f, d.S * 0.01f, d.c * 0.12f);
    // A wing that starts at the flank subtracts its start from its length, so the tip still lands
    // at 0.45 S whatever the radius. Later models use the same form.
    wings(m.paint, kMain, 0.6f * r, lower, d.wz + d.c * 0.5f, d.S * 0.45f - 0.6f * r, d.c * 0.85f,
          d.c * 0.8f, d.c * 0.1f, d.S * 0.035f, d.c * 0.12f);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * d.S * 0.38f;
        // The height of the lower wing where the struts stand. The wing rises 0.035 S to its tip,
        // and at 0.38 S about 0.8 of that is reached. On the upper wing 0.008 S plays the same
        // part for a rise of 0.01 S.
        const float lowY = lower + d.S * 0.035f * 0.8f;
        // The front and rear struts both lean forward by 0.15 c on their way up, following the
        // stagger.
        strut(m.trim, Slot::Second, {x, lowY, d.wz + d.c * 0.3f},
              {x, upper + d.S * 0.008f, d.wz + d.c * 0.45f}, 0.05f);
        strut(m.trim, Slot::Second, {x, lowY, d.wz - d.c * 0.25f},
              {x, upper + d.S * 0.008f, d.wz - d.c * 0.1f}, 0.05f);
        // The diagonal of the N joins the foot of the front strut to the head of the rear one, and
        // is thinner than both.
        strut(m.trim, Slot::Second, {x, lowY, d.wz + d.c * 0.3f}, {x, upper, d.wz - d.c * 0.1f},
              0.03f);
        // Two pairs of short struts carry the upper wing on the fuselage, spreading from 0.5 r at
        // the body to 0.9 r at the wing.
        strut(m.trim, Slot::Second, {side * 0.5f * r, by + 0.8f * r, d.wz + d.c * 0.4f},
              {side * 0.9f * r, upper, d.wz + d.c * 0.5f}, 0.04f);
        strut(m.trim, Slot::Second, {side * 0.5f * r, by + 0.8f * r, d.wz - d.c * 0.1f},
              {side * 0.9f * r, upper, d.wz}, 0.04f);
    }
    wings(m.paint, kMain, 0.0f, by + 0.3f * r, d.tz + d.c * 0.3f, d.S * 0.17f, d.c * 0.55f,
          d.c * 0.4f, d.c * 0.1f, 0.0f, d.c * 0.06f);
    tailFin(m.paint, kAccent, {0.0f, by + 0.4f * r, d.tz + d.c * 0.25f}, d.c * 0.55f, 1.9f * r,
            d.c * 0.45f, d.c * 0.2f, 0.07f);
    // The open cockpit: a small windscreen and a headrest fairing.
    m.glass
        .setTransform({0.0f, by + 1.05f * r, -0.02f * L}, glm::angleAxis(-0.5f, glm::vec3(1, 0, 0)))
        .box({1.1f * r, 0.45f * r, 0.04f});
    body(m,
         {{-0.08f * L, 0.3f * r, 0.3f * r, by + 0.85f * r},
          {-0.3f * L, 0.1f * r, 0.1f * r, by + 0.55f * r}},
         6, kAccent);
    // The light belongs to the upper wing, the only one that reaches the full half span; the lower
    // ends at 0.45 S.
    navLights(m, {d.S * 0.5f, upper + d.S * 0.01f, d.wz + d.c * 0.3f},
              {0.0f, by + 0.6f * r, -0.5f * L});
    m.gear = Gear::Fixed;
    nosePropeller(m, d, 0.14f * L, 2, by);
}

// Red Baron: a triplane with a slab-sided body, a rotary cowling and a comma rudder.
void triplane(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The half width shrinks from 1.05 r behind the cowling to 0.1 r at the tail while the centre
    // rises 0.35 r, so most of the taper comes off the belly.
    const std::vector<Section> hull = {{d.nose, 0.85f * r, 0.85f * r, by},
                                       {0.38f * L, 1.05f * r, 1.05f * r, by},
                                       {0.05f * L, 1.0f * r, 1.1f * r, by + 0.05f * r},
                                       {-0.25f * L, 0.6f * r, 0.7f * r, by + 0.2f * r},
                                       {-0.5f * L, 0.1f * r, 0.2f * r, by + 0.35f * r}};
    // Six sides keep visible flat faces on the body.
    body(m, hull, 6);
    cowling(m, {0.0f, by, d.nose}, 0.95f * r, 0.1f * L, kAccent);
    // Only the lowest wing uses the frame's wing height. The other two are set from the body, so
    // their gaps above it scale with the radius.
    const float low = d.wy, mid = by + 0.7f * r, top = by + 2.0f * r;
    // The tips step outwards with height, at 0.42 S, 0.46 S and 0.5 S. The lower two start at 0.7
    // r and 0.85 r, inside the fuselage, so no gap shows at their roots.
    wings(m.paint, kMain, 0.7f * r, low, d.wz + d.c * 0.45f, d.S * 0.42f - 0.7f * r, d.c * 0.75f,
          d.c * 0.7f, 0.0f, 0.0f, d.c * 0.11f);
    wings(m.paint, kMain, 0.85f * r, mid, d.wz + d.c * 0.5f, d.S * 0.46f - 0.85f * r, d.c * 0.75f,
          d.c * 0.7f, 0.0f, 0.0f, d.c * 0.11f);
    // The accent tips that follow cover this wing from 0.42 S outwards. They sit 0.01 higher,
    // reach 0.01 further and have slightly larger chords, so the paint beneath does not show
    // through.
    wings(m.paint, kMain, 0.0f, top, d.wz + d.c * 0.55f, d.S * 0.5f, d.c * 0.75f, d.c * 0.7f, 0.0f,
          0.0f, d.c * 0.11f);
    // Accent tips on the top wing, I-struts through all three, cabane struts.
    wings(m.paint, kAccent, d.S * 0.42f, top + 0.01f, d.wz + d.c * 0.55f, d.S * 0.08f + 0.01f,
          d.c * 0.76f, d.c * 0.71f, 0.0f, 0.0f, d.c * 0.12f);
    for (const float side : {-1.0f, 1.0f}) {
        // At 0.36 S the strut stands inside the shortest wing's tip at 0.42 S, so one piece from
        // bottom to top passes through all three.
        strut(m.trim, Slot::First, {side * d.S * 0.36f, low, d.wz + d.c * 0.1f},
              {side * d.S * 0.36f, top, d.wz + d.c * 0.15f}, 0.08f);
        strut(m.trim, Slot::First, {side * 0.6f * r, by + 0.9f * r, d.wz + d.c * 0.2f},
              {side * 0.5f * r, top, d.wz + d.c * 0.2f}, 0.05f);
    }
    // The tail surface narrows from 0.6 c to 0.2 c with a sweep of 0.2 c, which gives it a nearly
    // triangular outline.
    wings(m.paint, kMain, 0.0f, by + 0.25f * r, d.tz + d.c * 0.3f, d.S * 0.16f, d.c * 0.6f,
          d.c * 0.2f, d.c * 0.2f, 0.0f, d.c * 0.06f);
    tailFin(m.paint, kAccent, {0.0f, by + 0.3f * r, d.tz + d.c * 0.2f}, d.c * 0.5f, 2.2f * r,
            d.c * 0.55f, d.c * 0.3f, 0.07f);
    // The axle wing between the main wheels.
    wings(m.paint, kMain, 0.0f, kWheelRadius + 0.05f, -0.1f * L + d.c * 0.2f, d.S * 0.1f + 0.1f,
          d.c * 0.35f, d.c * 0.3f, 0.0f, 0.0f, d.c * 0.08f);
    // The negative turn about x leans the top of the windscreen back by 0.5 rad, about 29 degrees.
    m.glass.setTransform({0.0f, by + 1.1f * r, 0.0f}, glm::angleAxis(-0.5f, glm::vec3(1, 0, 0)))
        .box({1.0f * r, 0.4f * r, 0.04f});
    navLights(m, {d.S * 0.5f, top, d.wz + d.c * 0.3f}, {0.0f, by + 0.6f * r, -0.5f * L});
    m.gear = Gear::Fixed;
    nosePropeller(m, d, 0.14f * L, 2, by);
}

// Mail Racer: a barrel-bodied racer, huge radial up front, tiny low wing, the canopy far back,
// wheels in spats.
void racer(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    // The body axis is raised by a tenth of the radius. The fire and trail positions come from `d`
    // and stay on the frame's axis, while the propeller is passed this raised height.
    const float r = d.r, L = d.L, by = d.by + 0.1f * d.r;
    // The barrel swells from 0.95 r at the nose to 1.42 r at 0.2 L, then falls to 0.12 r at the
    // tail. Parts meant to show must clear that bulge, while the wing roots at 0.8 r are buried in
    // it.
    const std::vector<Section> hull = {{d.nose, 0.95f * r, 0.95f * r, by},
                                       {0.4f * L, 1.35f * r, 1.35f * r, by},
                                       {0.2f * L, 1.42f * r, 1.42f * r, by + 0.05f * r},
                                       {-0.05f * L, 1.1f * r, 1.15f * r, by + 0.1f * r},
                                       {-0.3f * L, 0.55f * r, 0.65f * r, by + 0.2f * r},
                                       {-0.5f * L, 0.12f * r, 0.2f * r, by + 0.3f * r}};
    body(m, hull, 10);
    // Two stripes: a short, tall band of 0.08 L around the thickest part, then a long narrow one
    // that starts further back so they do not overlap.
    stripe(m, hull, 0.22f * L, 0.14f * L, 1.04f, 0.0f);
    stripe(m, hull, 0.06f * L, -0.48f * L, 0.25f, 0.0f);
    cowling(m, {0.0f, by, d.nose}, 1.0f * r, 0.12f * L, kAccent);
    // The wing is lifted 0.1 above the frame's height. The tip light below adds the same 0.1 and
    // the 0.025 S rise.
    wings(m.paint, kMain, 0.8f * r, d.wy + 0.1f, d.wz + d.c * 0.5f, d.S * 0.5f - 0.8f * r, d.c,
          d.c * 0.5f, d.c * 0.2f, d.S * 0.025f, d.c * 0.11f);
    wings(m.paint, kMain, 0.0f, by + 0.35f * r, d.tz + d.c * 0.3f, d.S * 0.15f, d.c * 0.5f,
          d.c * 0.3f, d.c * 0.12f, 0.0f, d.c * 0.06f);
    tailFin(m.paint, kAccent, {0.0f, by + 0.4f * r, d.tz + d.c * 0.35f}, d.c * 0.5f, 1.7f * r,
            d.c * 0.35f, d.c * 0.2f, 0.07f);
    // The canopy is centred at -0.22 L, behind the middle of the fuselage, and at 0.75 r is
    // narrower than the hull there.
    canopy(m, {0.0f, by + 1.0f * r, -0.22f * L}, {0.75f * r, 0.8f * r, 0.16f * L});
    navLights(m, {d.S * 0.5f, d.wy + 0.1f + d.S * 0.025f, d.wz - d.c * 0.1f},
              {0.0f, by + 0.6f * r, -0.5f * L});
    m.gear = Gear::Spats;
    nosePropeller(m, d, 0.14f * L, 2, by);
}

// Forest Patrol: a twin-boom pusher; glazed nose pod, the propeller behind it, twin fins.
void twinBoom(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The pod ends at -0.12 L; from there the two booms carry the tail. No stripe follows it, so
    // the sections are passed directly.
    body(m, {{0.5f * L, 0.25f * r, 0.25f * r, by},
             {0.42f * L, 0.85f * r, 0.9f * r, by + 0.05f * r},
             {0.25f * L, 1.05f * r, 1.25f * r, by + 0.2f * r},
             {0.0f, 1.0f * r, 1.2f * r, by + 0.25f * r},
             {-0.12f * L, 0.6f * r, 0.7f * r, by + 0.35f * r}});
    // The engine at the pod's tail, in the accent colour.
    nacelle(m, {0.0f, by + 0.35f * r, -0.14f * L}, 0.62f * r, 0.12f * L, kAccent);
    canopy(m, {0.0f, by + 0.45f * r, 0.36f * L}, {1.85f * r, 1.35f * r, 0.22f * L});
    wings(m.paint, kMain, 0.0f, d.wy, d.wz + d.c * 0.55f, d.S * 0.5f, d.c, d.c * 0.75f, d.c * 0.05f,
          d.S * 0.01f, d.c * 0.13f);
    // One offset places the booms, the fins and both ends of the tailplane, so they stay joined
    // when the span changes.
    const float boomX = d.S * 0.2f;
    for (const float side : {-1.0f, 1.0f}) {
        // The loft is drawn through the builder's transform, so its sections only give z and
        // heights while the transform moves the boom sideways.
        loft(m.paint.in(kMain).setTransform({side * boomX, 0.0f, 0.0f}),
             {{d.wz + d.c * 0.75f, 0.15f * r, 0.18f * r, d.wy - 0.2f},
              {d.wz + d.c * 0.3f, 0.32f * r, 0.38f * r, d.wy - 0.2f},
              {-0.47f * L, 0.18f * r, 0.22f * r, d.wy - 0.05f}},
             6);
        // The fin rises 2.2 r from the wing's height and its front edge sweeps from 0.35 c back to
        // 0.1 c. The tailplane uses exactly that height and z, so it rests on the fin tops.
        tailFin(m.paint, kAccent, {side * boomX, d.wy, d.tz + d.c * 0.35f}, d.c * 0.6f, 2.2f * r,
                d.c * 0.4f, d.c * 0.25f, 0.07f);
    }
    // The panel's corners are already in model coordinates, so a boom's sideways offset left in
    // the builder would shift it.
    m.paint.in(kMain).resetTransform();
    wingPanel(m.paint.in(kMain), {-boomX, d.wy + 2.2f * r, d.tz + d.c * 0.1f}, d.c * 0.45f,
              {boomX, d.wy + 2.2f * r, d.tz + d.c * 0.1f}, d.c * 0.45f, d.c * 0.05f);
    navLights(m, {d.S * 0.5f, d.wy + d.S * 0.01f, d.wz}, {0.0f, d.wy + 2.3f * r, d.tz});
    m.gear = Gear::Fixed;
    // The nacelle is centred at -0.14 L and is 0.12 L long, so it ends at -0.2 L; the propeller
    // turns 0.01 L behind that and faces back.
    m.fans.push_back({"Propeller",
                      {0.0f, by + 0.35f * r, -0.21f * L},
                      facingBack(),
                      0.12f * L,
                      FanMount::Propeller,
                      3});
    // The engine is at the rear, so this model sets its own fires and trail; the usual ones would
    // burn in the glazed nose.
    m.fires = {glm::vec3(0.0f, by + 0.35f * r, -0.14f * L), glm::vec3(d.S * 0.3f, d.wy, 0.0f)};
    m.trail = {0.0f, by + 0.35f * r, -0.25f * L};
}

// --- twins and the cargo plane -----------------------------------------------------------------

// Two wing engines with their propellers and fires.
void wingEngines(PlaneModel& m, const Dims& d, float y, float nacelleRadius, float nacelleLength,
                 float propRadius, int blades) {
    // Engines stand at 0.28 S on each side. Anything else hung from the wing must avoid that
    // place, as Otter's struts do at 0.33 S.
    const float x = d.S * 0.28f;
    // The nacelles sit a fifth of a chord ahead of the wing's reference z, which brings their
    // fronts clear of the wing.
    const float centreZ = d.wz + d.c * 0.2f;
    for (const float side : {-1.0f, 1.0f})
        nacelle(m, {side * x, y, centreZ}, nacelleRadius, nacelleLength, kMain);
    // The propeller plane is half a nacelle ahead of the centre plus 0.12 of clearance. With wz =
    // 0, c = 2 and a length of 2.8, the centre is at 0.4 and the blades turn at 1.92.
    const float front = centreZ + nacelleLength * 0.5f + 0.12f;
    // Each engine gets a separately named fan. The left one is at -x, the right one at +x.
    m.fans.push_back({"PropellerLeft",
                      {-x, y, front},
                      glm::quat(1, 0, 0, 0),
                      propRadius,
                      FanMount::Propeller,
                      blades});
    m.fans.push_back({"PropellerRight",
                      {x, y, front},
                      glm::quat(1, 0, 0, 0),
                      propRadius,
                      FanMount::Propeller,
                      blades});
    // One fire per engine, at the nacelle centres. Like the nose-engine helper this replaces the
    // list, so call it after any other helper that sets fires.
    m.fires = {glm::vec3(-x, y, centreZ), glm::vec3(x, y, centreZ)};
    m.trail = {0.0f, d.by + d.r * 0.5f, -d.L * 0.5f};
}

// Otter: a boxy twin-engined utility plane with a long nose, a row of cabin windows and struts.
void twinUtility(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The sections at 0.3 L and -0.15 L have equal sizes and centres, so the cabin between them is
    // a straight box section, which lets one row of windows lie along it.
    const std::vector<Section> hull = {{d.nose, 0.45f * r, 0.5f * r, by},
                                       {0.4f * L, 0.85f * r, 0.9f * r, by},
                                       {0.3f * L, 1.05f * r, 1.25f * r, by + 0.2f * r},
                                       {-0.15f * L, 1.05f * r, 1.25f * r, by + 0.2f * r},
                                       {-0.36f * L, 0.55f * r, 0.7f * r, by + 0.45f * r},
                                       {-0.5f * L, 0.15f * r, 0.25f * r, by + 0.65f * r}};
    body(m, hull, 6);
    stripe(m, hull, 0.48f * L, -0.48f * L, 0.22f, -0.35f);
    wings(m.paint, kMain, 0.0f, d.wy, d.wz + d.c * 0.5f, d.S * 0.5f, d.c, d.c * 0.75f, d.c * 0.05f,
          d.S * 0.012f, d.c * 0.12f);
    wingStruts(m, d, d.S * 0.33f, false);
    wings(m.paint, kMain, 0.0f, by + 0.7f * r, d.tz + d.c * 0.35f, d.S * 0.17f, d.c * 0.55f,
          d.c * 0.45f, d.c * 0.08f, d.S * 0.02f, d.c * 0.06f);
    tailFin(m.paint, kAccent, {0.0f, by + 0.75f * r, d.tz + d.c * 0.55f}, d.c * 0.8f, 2.4f * r,
            d.c * 0.45f, d.c * 0.5f, 0.08f);
    // A low dorsal fin, 0.5 r tall, whose sweep of 0.85 c is almost its whole root chord, so it
    // tapers up gradually towards the main fin.
    tailFin(m.paint, kMain, {0.0f, by + 0.95f * r, -0.2f * L}, d.c * 0.9f, 0.5f * r, d.c * 0.05f,
            d.c * 0.85f, 0.05f);
    canopy(m, {0.0f, by + 0.85f * r, 0.34f * L}, {1.9f * r, 1.0f * r, 0.12f * L});
    // The panes are placed at 1.06 r, just outside the cabin's half width of 1.05 r; on the same
    // surface they would be hidden or flicker.
    windows(m, by + 0.55f * r, -0.12f * L, 0.22f * L, 1.06f * r, 5, 0.42f * r);
    navLights(m, {d.S * 0.5f, d.wy + d.S * 0.012f, d.wz}, {0.0f, by + 0.8f * r, -0.5f * L});
    m.gear = Gear::Fixed;
    // The engine centre is 0.35 r below the wing and the nacelle radius is 0.42 r, so the nacelle
    // overlaps the wing and needs no pylon.
    wingEngines(m, d, d.wy - 0.35f * r, 0.42f * r, 1.4f * d.c, 0.13f * L, 3);
}

// Cargo Twin: a fat high-wing freighter; upswept tail over a loading ramp, T-tail, gear pods
// on its flanks, four-bladed turboprops.
void cargo(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by + 0.1f * d.r;
    // The upsweep comes from raising the centres as the sections shrink. The roof stays near by +
    // 1.3 r throughout, while the belly goes from by - 1.05 r at -0.15 L to by - 0.1 r at -0.32 L
    // and by + 0.7 r at the end, leaving a slope for the ramp.
    const std::vector<Section> hull = {{d.nose, 0.35f * r, 0.35f * r, by - 0.05f * r},
                                       {0.45f * L, 0.85f * r, 0.85f * r, by},
                                       {0.36f * L, 1.15f * r, 1.15f * r, by + 0.1f * r},
                                       {-0.15f * L, 1.2f * r, 1.2f * r, by + 0.15f * r},
                                       {-0.32f * L, 0.85f * r, 0.7f * r, by + 0.6f * r},
                                       {-0.48f * L, 0.3f * r, 0.3f * r, by + 1.0f * r}};
    body(m, hull, 10);
    stripe(m, hull, 0.44f * L, -0.4f * L, 0.2f, 0.25f);
    // The ramp's hinge line and the gear pods.
    for (const float side : {-1.0f, 1.0f})
        loft(m.paint.in(kAccent).setTransform({side * 1.05f * r, 0.0f, 0.0f}),
             {{0.08f * L, 0.1f * r, 0.1f * r, by - 0.75f * r},
              {0.0f, 0.35f * r, 0.45f * r, by - 0.7f * r},
              {-0.2f * L, 0.35f * r, 0.45f * r, by - 0.7f * r},
              {-0.28f * L, 0.1f * r, 0.1f * r, by - 0.6f * r}},
             6);
    // The wing is lifted by 0.12, and the tip light repeats that figure. It has no rise, so the
    // light needs no further term.
    wings(m.paint, kMain, 0.0f, d.wy + 0.12f, d.wz + d.c * 0.5f, d.S * 0.5f, d.c, d.c * 0.6f,
          d.c * 0.15f, 0.0f, d.c * 0.13f);
    // The fin's root height plus its own height, in the same numbers as the call below. Change
    // both together, or the T-tail parts from the fin.
    const float finTop = by + 0.9f * r + 3.2f * r;
    tailFin(m.paint, kAccent, {0.0f, by + 0.9f * r, d.tz + d.c * 0.65f}, d.c * 0.95f, 3.2f * r,
            d.c * 0.6f, d.c * 0.6f, 0.1f);
    wings(m.paint, kMain, 0.0f, finTop, d.tz + d.c * 0.1f, d.S * 0.18f, d.c * 0.55f, d.c * 0.35f,
          d.c * 0.2f, 0.0f, d.c * 0.06f);
    // Records the raised height of the tailplane for users of the model; only the two T-tailed
    // models set it here.
    m.tailY = finTop;
    canopy(m, {0.0f, by + 0.55f * r, 0.42f * L}, {1.6f * r, 0.75f * r, 0.09f * L});
    windows(m, by + 0.3f * r, 0.1f * L, 0.3f * L, 1.16f * r, 3, 0.3f * r);
    // The second light goes on top of the fin, 0.1 above the tailplane, instead of at the tail
    // end.
    navLights(m, {d.S * 0.5f, d.wy + 0.12f, d.wz - d.c * 0.1f},
              {0.0f, finTop + 0.1f, d.tz - d.c * 0.1f});
    m.gear = Gear::Retractable;
    wingEngines(m, d, d.wy - 0.3f * r, 0.5f * r, 1.6f * d.c, 0.14f * L, 4);
}

// --- jets --------------------------------------------------------------------------------------

// One jet engine's turbine seen in its nozzle, spinning, and the jet's fires and trail.
void tailTurbine(PlaneModel& m, const char* name, glm::vec3 at, float radius) {
    // Only the fan is added here. The callers set `m.fires` and `m.trail` themselves, since the
    // engine layout differs between them.
    m.fans.push_back({name, at, facingBack(), radius, FanMount::JetFan, 11});
}

// Skyhawk: a single-engined jet trainer; delta-ish low wing, bubble canopy, side intakes,
// tall swept fin.
void jetTrainer(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The first section has zero half sizes, so the nose comes to a point. The last stops at -0.46
    // L with a radius of 0.5 r, leaving a blunt end for the nozzle.
    const std::vector<Section> hull = {{d.nose, 0.0f, 0.0f, by},
                                       {0.42f * L, 0.35f * r, 0.35f * r, by},
                                       {0.3f * L, 0.7f * r, 0.75f * r, by + 0.05f * r},
                                       {0.12f * L, 0.95f * r, 1.05f * r, by + 0.1f * r},
                                       {-0.15f * L, 0.9f * r, 1.0f * r, by + 0.1f * r},
                                       {-0.38f * L, 0.6f * r, 0.65f * r, by + 0.1f * r},
                                       {-0.46f * L, 0.5f * r, 0.5f * r, by + 0.1f * r}};
    body(m, hull, 10);
    stripe(m, hull, 0.45f * L, 0.36f * L, 1.04f, 0.0f);
    stripe(m, hull, 0.3f * L, -0.44f * L, 0.22f, -0.2f);
    canopy(m, {0.0f, by + 0.95f * r, 0.2f * L}, {1.1f * r, 1.0f * r, 0.24f * L});
    // The pods overlap the flanks: centred at 0.95 r with a radius of 0.42 r, they reach in to
    // 0.53 r and stick out to 1.37 r.
    for (const float side : {-1.0f, 1.0f})
        jetPod(m, {side * 0.95f * r, by - 0.05f * r, 0.02f * L}, 0.42f * r, 0.26f * L, kMain);
    // The root runs from 0.9 c ahead of d.wz to 0.8 c behind it. The sweep of 1.1 c puts the tip
    // between -0.2 c and -0.55 c, within the root's extent, which gives the delta outline.
    wings(m.paint, kMain, 0.5f * r, d.wy, d.wz + d.c * 0.9f, d.S * 0.5f - 0.5f * r, d.c * 1.7f,
          d.c * 0.35f, d.c * 1.1f, d.S * 0.02f, d.c * 0.08f);
    // Accent caps on the wing tips. They begin 0.6 inside the tip and are 0.62 long, so they
    // overhang by 0.02. Their height is nine tenths of the wing's rise plus 0.005, to lie on the
    // sloping panel instead of inside it.
    wings(m.paint, kAccent, d.S * 0.5f - 0.6f, d.wy + d.S * 0.02f * 0.9f + 0.005f,
          d.wz + d.c * 0.9f - d.c * 1.0f, 0.62f, d.c * 0.42f, d.c * 0.36f, d.c * 0.1f, d.S * 0.002f,
          d.c * 0.085f);
    wings(m.paint, kMain, 0.4f * r, by + 0.15f * r, d.tz + d.c * 0.6f, d.S * 0.2f, d.c * 0.7f,
          d.c * 0.3f, d.c * 0.45f, 0.0f, d.c * 0.06f);
    tailFin(m.paint, kAccent, {0.0f, by + 0.6f * r, d.tz + d.c * 0.9f}, d.c * 1.0f, 2.8f * r,
            d.c * 0.4f, d.c * 0.75f, 0.07f);
    // The nozzle ring covers z from -0.45 L to -0.51 L. The turbine below sits inside it at -0.46
    // L, and its radius of 0.42 r keeps the blades off the ring's 0.48 r.
    m.trim.in(Slot::Second)
        .setTransform({0.0f, by + 0.1f * r, -0.48f * L}, alongZ())
        .cylinder(0.48f * r, 0.5f * r, 0.06f * L, 10, false, true);
    // The sweep carries the wing tip behind d.wz, so the light's z repeats the wing's 0.9 c start
    // and then goes back 1.15 c, just past the front edge of the tip.
    navLights(m, {d.S * 0.5f, d.wy + d.S * 0.02f, d.wz + d.c * 0.9f - d.c * 1.15f},
              {0.0f, by + 3.3f * r, d.tz});
    m.gear = Gear::Retractable;
    tailTurbine(m, "Turbine", {0.0f, by + 0.1f * r, -0.46f * L}, 0.42f * r);
    m.fires = {glm::vec3(0.0f, by, -0.3f * L), glm::vec3(d.S * 0.3f, d.wy, 0.0f)};
    // The trail begins at -0.52 L, just behind the nozzle's end.
    m.trail = {0.0f, by + 0.1f * r, -0.52f * L};
}

// Island Jet: a high-wing regional jet; round fuselage with a row of windows, engine pods under
// a swept wing, T-tail.
void regionalJet(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The two middle sections are equal, which makes a straight tube from 0.36 L to -0.2 L. Behind
    // it the centre climbs to by + 0.75 r to lift the tail.
    const std::vector<Section> hull = {{d.nose, 0.3f * r, 0.3f * r, by - 0.15f * r},
                                       {0.44f * L, 0.75f * r, 0.8f * r, by - 0.05f * r},
                                       {0.36f * L, 1.0f * r, 1.05f * r, by},
                                       {-0.2f * L, 1.0f * r, 1.05f * r, by},
                                       {-0.38f * L, 0.6f * r, 0.7f * r, by + 0.35f * r},
                                       {-0.5f * L, 0.15f * r, 0.25f * r, by + 0.75f * r}};
    body(m, hull, 10);
    stripe(m, hull, 0.46f * L, -0.45f * L, 0.18f, -0.35f);
    canopy(m, {0.0f, by + 0.45f * r, 0.41f * L}, {1.55f * r, 0.6f * r, 0.09f * L});
    // Eight panes at 1.03 r, slightly outside the tube's half width of r, so they stay in front of
    // the paint.
    windows(m, by + 0.25f * r, -0.26f * L, 0.3f * L, 1.03f * r, 8, 0.3f * r);
    // The last but one argument is negative: this high wing droops by 0.012 S towards its tips,
    // and the tip light subtracts the same amount.
    wings(m.paint, kMain, 0.5f * r, d.wy, d.wz + d.c * 0.6f, d.S * 0.5f - 0.5f * r, d.c * 1.2f,
          d.c * 0.45f, d.c * 0.55f, -d.S * 0.012f, d.c * 0.11f);
    // The pods, pylons, turbines and fires all use this place, 0.75 r below the wing.
    const float podX = d.S * 0.26f, podY = d.wy - 0.75f * r;
    for (const float side : {-1.0f, 1.0f}) {
        jetPod(m, {side * podX, podY, d.wz + d.c * 0.45f}, 0.45f * r, 1.3f * d.c, kAccent);
        // The pylon starts 0.3 r above the pod's centre, inside its 0.45 r radius, and ends 0.02
        // under the wing's height, so both ends are buried.
        strut(m.paint, kMain, {side * podX, podY + 0.3f * r, d.wz + d.c * 0.3f},
              {side * podX, d.wy - 0.02f, d.wz + d.c * 0.1f}, 0.08f);
    }
    // As on the cargo plane, the root height plus the fin's height; the tailplane, `tailY` and the
    // upper light depend on it.
    const float finTop = by + 0.6f * r + 3.0f * r;
    tailFin(m.paint, kAccent, {0.0f, by + 0.6f * r, d.tz + d.c * 0.6f}, d.c * 1.0f, 3.0f * r,
            d.c * 0.6f, d.c * 0.75f, 0.08f);
    wings(m.paint, kMain, 0.0f, finTop, d.tz - d.c * 0.1f, d.S * 0.17f, d.c * 0.6f, d.c * 0.35f,
          d.c * 0.35f, 0.0f, d.c * 0.06f);
    m.tailY = finTop;
    navLights(m, {d.S * 0.5f, d.wy - d.S * 0.012f, d.wz + d.c * 0.6f - d.c * 0.6f},
              {0.0f, finTop + 0.1f, d.tz - d.c * 0.3f});
    m.gear = Gear::Retractable;
    // The pod's centre less half its 1.3 c length, which is 0.2 c behind d.wz. If the pod's length
    // or place changes, this must change too, or the turbines leave their nozzles.
    const float podBack = d.wz + d.c * 0.45f - 0.65f * d.c;
    tailTurbine(m, "TurbineLeft", {-podX, podY, podBack}, 0.36f * r);
    tailTurbine(m, "TurbineRight", {podX, podY, podBack}, 0.36f * r);
    m.fires = {glm::vec3(-podX, podY, podBack), glm::vec3(podX, podY, podBack)};
    m.trail = {0.0f, by + 0.5f * r, -0.5f * L};
}

// Thunder Twin: a shoulder-winged twin-engined attack jet; two nozzles side by side, canted
// twin fins, side intakes.
void fighter(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The hull widens towards the rear, to 1.5 r at -0.2 L and 1.4 r at its end, to hold two
    // nozzles. Centred at 0.62 r with a radius of up to 0.55 r, they reach 1.17 r at the outside
    // and do not meet in the middle.
    const std::vector<Section> hull = {{d.nose, 0.0f, 0.0f, by - 0.05f * r},
                                       {0.42f * L, 0.35f * r, 0.35f * r, by},
                                       {0.3f * L, 0.75f * r, 0.75f * r, by + 0.05f * r},
                                       {0.15f * L, 1.0f * r, 0.95f * r, by + 0.1f * r},
                                       {-0.2f * L, 1.5f * r, 0.9f * r, by + 0.05f * r},
                                       {-0.44f * L, 1.4f * r, 0.7f * r, by}};
    body(m, hull, 8);
    stripe(m, hull, 0.46f * L, 0.38f * L, 1.04f, 0.0f);
    canopy(m, {0.0f, by + 0.75f * r, 0.22f * L}, {1.0f * r, 0.9f * r, 0.22f * L});
    for (const float side : {-1.0f, 1.0f}) {
        // The intake is centred at 0.06 L and is 0.26 L long, so its front face lies at 0.19 L.
        // The dark plate that follows is centred 0.01 ahead of that face and shows as the opening.
        m.paint.in(kMain)
            .setTransform({side * 1.15f * r, by - 0.05f * r, 0.06f * L})
            .taperedBox({0.55f * r, 0.95f * r, 0.26f * L}, {0.8f, 0.7f});
        m.trim.in(Slot::First)
            .setTransform({side * 1.15f * r, by - 0.05f * r, 0.19f * L + 0.01f})
            .box({0.42f * r, 0.8f * r, 0.03f});
        m.trim.in(Slot::Second)
            .setTransform({side * 0.62f * r, by, -0.47f * L}, alongZ())
            .cylinder(0.5f * r, 0.55f * r, 0.08f * L, 10, false, true);
    }
    // The root at 0.9 r is hidden in the hull. The 0.1 drop and the droop of 0.015 S are repeated
    // by the tip light, so keep the two calls in step.
    wings(m.paint, kMain, 0.9f * r, d.wy - 0.1f, d.wz + d.c * 0.8f, d.S * 0.5f - 0.9f * r,
          d.c * 1.5f, d.c * 0.4f, d.c * 1.0f, -d.S * 0.015f, d.c * 0.07f);
    wings(m.paint, kMain, 1.2f * r, by, d.tz + d.c * 0.7f, d.S * 0.19f, d.c * 0.9f, d.c * 0.4f,
          d.c * 0.6f, 0.0f, d.c * 0.05f);
    // The cant takes its sign from the side, so the fins lean as mirror images, by 0.35 rad or
    // about 20 degrees.
    for (const float side : {-1.0f, 1.0f})
        tailFin(m.paint, kAccent, {side * 0.9f * r, by + 0.6f * r, d.tz + d.c * 1.0f}, d.c * 0.95f,
                2.6f * r, d.c * 0.35f, d.c * 0.8f, 0.07f, side * -0.35f);
    navLights(m, {d.S * 0.5f, d.wy - 0.1f - d.S * 0.015f, d.wz + d.c * 0.8f - d.c * 1.1f},
              {0.0f, by + 0.8f * r, -0.45f * L});
    m.gear = Gear::Retractable;
    // Each turbine shares its nozzle's x of 0.62 r, and its 0.45 r radius fits within the ring's
    // 0.5 r. The fires use the same x further forward, inside the hull.
    tailTurbine(m, "TurbineLeft", {-0.62f * r, by, -0.46f * L}, 0.45f * r);
    tailTurbine(m, "TurbineRight", {0.62f * r, by, -0.46f * L}, 0.45f * r);
    m.fires = {glm::vec3(-0.62f * r, by, -0.4f * L), glm::vec3(0.62f * r, by, -0.4f * L)};
    m.trail = {0.0f, by, -0.52f * L};
}

// Nebula Dart: the alien craft; an arrowhead hull with a glass dome, glowing edges, canted fins
// and a glowing core ring where a jet's nozzle would be. It has no wheels: it hovers.
void alienJet(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // Every part hangs from this lowered height instead of the frame's body height, so the craft
    // moves as one.
    const float hullY = by - 0.2f * r;
    // The arrowhead is one pair of very deep wings from the nose. For L = 10 the root runs from z
    // = 5 back to -4.2, and the sweep of 0.72 L puts the tip between -2.2 and -3.2.
    wings(m.paint, kMain, 0.0f, hullY, d.nose, d.S * 0.5f, 0.92f * L, 0.1f * L, 0.72f * L,
          d.S * 0.03f, 0.09f * L);
    // The rim copies the wing's sweep and rise with a narrow chord, starting 0.05 further forward
    // and reaching 0.05 further out, so it shows along the front edge. Sweep and rise must match
    // the wing's or the rim peels off.
    wings(m.paint, kAccent, 0.0f, hullY + 0.02f, d.nose + 0.05f, d.S * 0.5f + 0.05f, 0.05f * L,
          0.02f * L, 0.72f * L, d.S * 0.03f, 0.02f * L);
    body(m,
         {{d.nose + 0.05f * L, 0.0f, 0.0f, hullY},
          {0.3f * L, 0.7f * r, 0.5f * r, hullY + 0.1f * r},
          {0.0f, 1.3f * r, 0.85f * r, hullY + 0.2f * r},
          {-0.35f * L, 1.1f * r, 0.65f * r, hullY + 0.1f * r},
          {-0.45f * L, 0.8f * r, 0.5f * r, hullY}},
         8);
    // A sphere of radius 0.5 is one unit across, so the scale gives the dome's full width, height
    // and length directly. Its lower half sinks into the hull.
    m.glass
        .setTransform({0.0f, hullY + 0.85f * r, 0.05f * L}, glm::quat(1, 0, 0, 0),
                      {1.5f * r, 1.1f * r, 0.3f * L})
        .sphere(0.5f, 12, 6, true);
    // The fins stand at 0.36 S, between the body and the tips, and lean in mirror image by 0.55
    // rad. Starting 0.02 S above hullY follows the rise of the wing.
    for (const float side : {-1.0f, 1.0f})
        tailFin(m.paint, kAccent, {side * d.S * 0.36f, hullY + d.S * 0.02f, -0.18f * L}, 0.18f * L,
                1.6f * r, 0.07f * L, 0.14f * L, 0.08f, side * -0.55f);
    m.paint.in(kAccent)
        .setTransform({0.0f, hullY, -0.45f * L}, alongZ())
        .cylinder(0.85f * r, 0.95f * r, 0.08f * L, 12, false, true);
    // d.nose - 0.72 L is the front edge of the swept tip, and 0.03 S its rise.
    navLights(m, {d.S * 0.5f, hullY + d.S * 0.03f, d.nose - 0.72f * L},
              {0.0f, hullY + 1.3f * r, -0.2f * L});
    m.gear = Gear::None;
    // This is the only model here that sets `glow`; the others leave its default.
    m.glow = 0.4f;
    // The core sits within the ring, which spans -0.41 L to -0.49 L, and faces back like a jet's
    // turbine.
    m.fans.push_back(
        {"Core", {0.0f, hullY, -0.47f * L}, facingBack(), 0.85f * r, FanMount::AlienCore, 3});
    m.fires = {glm::vec3(0.0f, hullY, -0.4f * L), glm::vec3(d.S * 0.3f, hullY, -0.2f * L)};
    m.trail = {0.0f, hullY, -0.52f * L};
}

// --- the helicopter ----------------------------------------------------------------------------

// Air Ambulance: a light twin-engined helicopter; a glazed cabin, a slim tail boom with its fin
// and tail rotor, skids, a four-bladed main rotor as wide as the catalogue's span.
void helicopter(const PlaneFrame& f, PlaneModel& m) {
    const Dims d(f);
    const float r = d.r, L = d.L, by = d.by;
    // The first four sections form the cabin. The hull then narrows sharply between -0.02 L and
    // -0.2 L while its centre rises, leaving a thin boom high at the back that ends at by + 1.1 r.
    const std::vector<Section> hull = {{0.45f * L, 0.3f * r, 0.35f * r, by + 0.15f * r},
                                       {0.4f * L, 0.9f * r, 1.1f * r, by + 0.25f * r},
                                       {0.2f * L, 1.3f * r, 1.5f * r, by + 0.45f * r},
                                       {-0.02f * L, 1.25f * r, 1.45f * r, by + 0.5f * r},
                                       {-0.12f * L, 0.7f * r, 0.9f * r, by + 0.8f * r},
                                       {-0.2f * L, 0.42f * r, 0.45f * r, by + 0.9f * r},
                                       {-0.47f * L, 0.18f * r, 0.22f * r, by + 1.1f * r}};
    body(m, hull, 10);
    stripe(m, hull, 0.4f * L, -0.46f * L, 0.25f, -0.2f);
    canopy(m, {0.0f, by + 0.55f * r, 0.32f * L}, {2.3f * r, 1.9f * r, 0.2f * L});
    windows(m, by + 0.7f * r, 0.0f, 0.18f * L, 1.28f * r, 2, 0.65f * r);
    // The engine cowling and the rotor mast.
    m.paint.in(kMain)
        .setTransform({0.0f, by + 1.95f * r, -0.02f * L})
        .taperedBox({1.3f * r, 0.7f * r, 0.3f * L}, {0.8f, 0.75f});
    // The mast is 0.8 r tall around by + 2.5 r, so it ends at by + 2.9 r, just under the rotor hub
    // at 2.95 r.
    m.trim.in(Slot::Second)
        .setTransform({0.0f, by + 2.5f * r, 0.03f * L})
        .cylinder(0.15f, 0.12f, 0.8f * r, 6, true, true);
    tailFin(m.paint, kAccent, {0.0f, by + 1.1f * r, -0.4f * L}, 0.1f * L, 2.0f * r, 0.06f * L,
            0.07f * L, 0.06f);
    // The negative height makes a second, smaller fin that hangs below the boom.
    tailFin(m.paint, kAccent, {0.0f, by + 1.0f * r, -0.41f * L}, 0.06f * L, -1.0f * r, 0.04f * L,
            0.03f * L, 0.05f);
    // A small stabiliser on the boom, sized from the span. The light below takes its tip, 0.2 r +
    // 0.08 S, since there is no wing to carry one.
    wings(m.paint, kMain, 0.2f * r, by + 1.0f * r, -0.3f * L, d.S * 0.08f, 0.06f * L, 0.05f * L,
          0.01f * L, 0.0f, 0.04f);
    navLights(m, {d.S * 0.08f + 0.2f * r, by + 1.0f * r, -0.33f * L},
              {0.0f, by + 3.1f * r, -0.43f * L});
    m.gear = Gear::Skids;
    // One height for the rotor and for `liftY`; raise the mast with it, or the rotor floats.
    const float hub = by + 2.95f * r;
    // The radius is half the catalogue span, so the blade disc takes the place of a wing's width.
    // The fan faces +y.
    m.fans.push_back({"Rotor", {0.0f, hub, 0.03f * L}, facingUp(), d.S * 0.5f, FanMount::Rotor, 4});
    // The tail rotor faces sideways and stands 0.3 to the +x side, so it turns beside the fin and
    // not through it.
    m.fans.push_back({"TailRotor",
                      {0.3f, by + 2.3f * r, -0.455f * L},
                      facingRight(),
                      0.09f * L,
                      FanMount::TailRotor,
                      2});
    m.liftY = hub;
    // Both fires are in the engine cowling above the cabin, 0.4 r to each side of the middle and
    // at the cowling's own centre height.
    m.fires = {glm::vec3(-0.4f * r, by + 1.95f * r, -0.05f * L),
               glm::vec3(0.4f * r, by + 1.95f * r, -0.05f * L)};
    m.trail = {0.0f, by + 1.9f * r, -0.15f * L};
}

}  // namespace

// The drawing functions are local to this file and reached through this table, so a new model
// needs a row here as well as its function. Each row ends with the function that fills a
// `PlaneModel` from a `PlaneFrame`.
const std::vector<ModelKind>& modelKinds() {
    // Built on the first call and kept until the program ends. It is const and never resized, so
    // pointers and references to its rows stay valid.
    static const std::vector<ModelKind> kinds = {
        {"cub", 1, true, cub},
        {"trainer", 1, true, trainer},
        {"jet-trainer", 1, false, jetTrainer},
        {"bush", 1, true, bushPlane},
        {"twin-utility", 2, true, twinUtility},
        {"regional-jet", 2, true, regionalJet},
        {"cargo", 2, true, cargo},
        {"biplane", 1, true, biplane},
        {"racer", 1, false, racer},
        {"twin-boom", 1, true, twinBoom},
        {"helicopter", 2, true, helicopter},
        {"floatplane", 1, true, floatPlane},
        {"triplane", 1, false, triplane},
        {"fighter", 2, true, fighter},
        {"alien", 1, false, alienJet},
    };
    return kinds;
}

// A linear search with an exact, case-sensitive match: "cub" is found, "Cub" is not. The result
// points into the static table, so the caller must not delete it.
const ModelKind* modelKind(std::string_view name) {
    for (const ModelKind& k : modelKinds())
        if (k.name == name) return &k;
    // An unknown name gives null, so callers must check before using the result.
    return nullptr;
}

}  // namespace content::looks
