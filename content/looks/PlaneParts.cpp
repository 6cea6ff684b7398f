/*
 * Builds the geometry of an aircraft from simple solids: lofted bodies, wing panels, struts,
 * wheels, lights and fans. The model has +y up and its nose towards +z, with x across the wings.
 * Most functions append to the shared builders of a PlaneModel, picking paint, trim, glass or
 * lights and then a slot, so several parts end up in the same mesh. Because those builders are
 * shared, a part sets or resets the transform before it adds a shape. Fans are different: they are
 * built around their own origin and returned as finished meshes of their own.
 */
#include "content/looks/PlaneParts.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace content::looks {

namespace {

constexpr float kPi = 3.14159265359f;

// The rotation that turns +y onto `direction`.
glm::quat fromUp(glm::vec3 direction) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 d = glm::normalize(direction);
    const float c = glm::dot(up, d);
    if (c > 0.9999f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Straight down is a half turn, and any horizontal axis would do; x is picked.
    if (c < -0.9999f) return glm::angleAxis(kPi, glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::angleAxis(std::acos(c), glm::normalize(glm::cross(up, d)));
}

void wheel(PlaneModel& m, glm::vec3 at, float width) {
    m.trim.in(Slot::First)
        .setTransform(at, alongX())
        .cylinder(kWheelRadius, kWheelRadius, width, 10, true, true);
    // The hub is 0.04 wider than the tyre, so it stands 0.02 proud on both sides and its end faces
    // do not coincide with the tyre's.
    m.trim.in(Slot::Second)
        .setTransform(at, alongX())
        .cylinder(kWheelRadius * 0.45f, kWheelRadius * 0.45f, width + 0.04f, 8, true, true);
}

}  // namespace

// Everything scales from the length. With a length of 10 the radius is 0.75, so a body centred on
// bodyY reaches from kGearHeight to 1.5 above it. A high wing then sits level with the top of that
// body, a low one 0.2 above its underside, and the tail lies at z = -4.2.
PlaneFrame::PlaneFrame(float l, float s, bool high)
    : length(l),
      span(s),
      radius(l * 0.075f),
      chord(l * 0.2f),
      bodyY(kGearHeight + l * 0.075f),
      wingY(high ? kGearHeight + l * 0.15f : kGearHeight + l * 0.02f),
      wingZ(l * 0.1f),
      tailZ(-l * 0.42f),
      highWing(high) {}

void body(PlaneModel& m, const std::vector<Section>& sections, int sides, Slot slot) {
    // Sections are given in model coordinates, so a transform left by an earlier part has to be
    // cleared first.
    loft(m.paint.in(slot).resetTransform(), sections, sides);
}

// Lays a thin second skin over part of a body by resampling the body's own sections between z0 and
// z1. Both height and offset are fractions of the local half height, so the band follows the taper
// of the body. At least one section is required, since the ends of the list are read
// unconditionally.
void stripe(PlaneModel& m, const std::vector<Section>& sections, float z0, float z1, float height,
            float offset, Slot slot) {
    std::vector<Section> sorted = sections;
    // The lookup below walks upwards in z, so a copy is sorted and the caller's list may come in
    // any order.
    std::sort(sorted.begin(), sorted.end(),
              [](const Section& a, const Section& b) { return a.z < b.z; });
    auto at = [&](float z) {
        // Positions beyond either end return the end section with its own z, so the band stops
        // where the body stops instead of running past it.
        if (z <= sorted.front().z) return sorted.front();
        for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
            if (z <= sorted[i + 1].z) {
                const Section& a = sorted[i];
                const Section& b = sorted[i + 1];
                // Linear blend between neighbours: for sections at z = 2 and z = 4, a request for
                // 2.5 gives t = 0.25, and half widths of 1 and 2 blend to 1.25. The lower bound
                // keeps the divisor away from zero when two sections nearly touch.
                const float t = (z - a.z) / std::max(b.z - a.z, 1e-4f);
                return Section{z, a.halfWidth + (b.halfWidth - a.halfWidth) * t,
                               a.halfHeight + (b.halfHeight - a.halfHeight) * t,
                               a.centreY + (b.centreY - a.centreY) * t};
            }
        return sorted.back();
    };
    std::vector<Section> band;
    const int steps = 6;
    // Six steps give seven sections, both ends included; from 0 to 3 they lie 0.5 apart.
    for (int i = 0; i <= steps; ++i) {
        const Section s = at(z0 + (z1 - z0) * static_cast<float>(i) / static_cast<float>(steps));
        // Growing the width by 3 percent plus 0.01 lifts the band off the body, so the two
        // surfaces do not fight for the same depth.
        band.push_back({s.z, s.halfWidth * 1.03f + 0.01f, s.halfHeight * height + 0.01f,
                        s.centreY + s.halfHeight * offset});
    }
    loft(m.paint.in(slot).resetTransform(), band, 8);
}

void wings(SlotMesh& mesh, Slot slot, float rootX, float y, float z, float halfSpan,
           float rootChord, float tipChord, float sweep, float dihedral, float thickness) {
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 root(side * rootX, y, z);
        // The half span counts from the root, not from the centre line: a rootX of 0.5 and a
        // halfSpan of 4 put the tips at x = -4.5 and 4.5. Dihedral is the rise of the tip as a
        // distance, not an angle, and a positive sweep moves the tip back towards the tail.
        const glm::vec3 tip(side * (rootX + halfSpan), y + dihedral, z - sweep);
        wingPanel(mesh.in(slot).resetTransform(), root, rootChord, tip, tipChord, thickness);
    }
}

void tailFin(SlotMesh& mesh, Slot slot, glm::vec3 rootLeading, float rootChord, float height,
             float tipChord, float sweep, float thickness, float cant) {
    engine::MeshBuilder& b = mesh.in(slot);
    // The fin is built at the origin and placed by the transform, so the cant pivots about the
    // root's leading point. A positive cant leans up towards -x, so a mirrored pair needs opposite
    // signs.
    b.setTransform(rootLeading, glm::angleAxis(cant, glm::vec3(0.0f, 0.0f, 1.0f)));
    fin(b, glm::vec3(0.0f), rootChord, height, tipChord, sweep, thickness);
}

void canopy(PlaneModel& m, glm::vec3 centre, glm::vec3 size) {
    // A sphere of radius 0.5 is one unit across, which makes size the full width, height and
    // length of the canopy.
    m.glass.setTransform(centre, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), size).sphere(0.5f, 10, 6, true);
}

void windows(PlaneModel& m, float y, float z0, float z1, float halfWidth, int count, float height) {
    // The bound avoids a division by zero; with a count of zero or less the loop adds nothing.
    const float step = (z1 - z0) / static_cast<float>(std::max(count, 1));
    for (int i = 0; i < count; ++i) {
        // Windows sit in the middle of equal cells. From 0 to 4 with a count of 4 they land at
        // 0.5, 1.5, 2.5 and 3.5, and at 0.6 of a cell long they leave gaps of 0.4. The length uses
        // the absolute step, so z0 may be larger than z1.
        const float z = z0 + step * (static_cast<float>(i) + 0.5f);
        for (const float side : {-1.0f, 1.0f})
            m.glass.setTransform({side * halfWidth, y, z})
                .box({0.08f, height, std::abs(step) * 0.6f});
    }
}

void cowling(PlaneModel& m, glm::vec3 front, float radius, float length, Slot slot) {
    // A section holds z and a centre height but no x, so the transform supplies only the sideways
    // offset. Adding y or z there would count them twice. The length should exceed 0.15 to keep
    // the three sections in order.
    loft(m.paint.in(slot).setTransform({front.x, 0.0f, 0.0f}),
         {{front.z - length, radius, radius, front.y},
          {front.z - 0.15f, radius * 1.02f, radius * 1.02f, front.y},
          {front.z, radius * 0.82f, radius * 0.82f, front.y}},
         10);
    // The dark intake behind the propeller, and exhaust stubs on both sides.
    m.trim.in(Slot::First)
        .setTransform({front.x, front.y, front.z + 0.01f}, alongZ())
        .cylinder(radius * 0.72f, radius * 0.72f, 0.04f, 10, true, true);
    for (const float side : {-1.0f, 1.0f})
        m.trim.in(Slot::Second)
            .setTransform(
                {side * radius * 0.98f, front.y - radius * 0.45f, front.z - length * 0.8f})
            .box({0.12f, 0.1f, 0.35f});
}

void nacelle(PlaneModel& m, glm::vec3 centre, float radius, float length, Slot slot) {
    const float half = length * 0.5f;
    // Tapers to about a quarter of the radius at the back and stays fullest ahead of the middle:
    // with a length of 4 the sections lie at -2, -0.6, 1.2 and 2 from the centre.
    loft(m.paint.in(slot).setTransform({centre.x, 0.0f, 0.0f}),
         {{centre.z - half, radius * 0.25f, radius * 0.3f, centre.y + radius * 0.1f},
          {centre.z - half * 0.3f, radius * 0.9f, radius, centre.y},
          {centre.z + half * 0.6f, radius, radius, centre.y},
          {centre.z + half, radius * 0.8f, radius * 0.8f, centre.y}},
         8);
    m.trim.in(Slot::First)
        .setTransform({centre.x, centre.y, centre.z + half + 0.01f}, alongZ())
        .cylinder(radius * 0.6f, radius * 0.6f, 0.04f, 8, true, true);
}

void jetPod(PlaneModel& m, glm::vec3 centre, float radius, float length, Slot slot) {
    const float half = length * 0.5f;
    loft(m.paint.in(slot).setTransform({centre.x, 0.0f, 0.0f}),
         {{centre.z - half, radius * 0.8f, radius * 0.8f, centre.y},
          {centre.z + half * 0.3f, radius, radius, centre.y},
          {centre.z + half, radius * 0.95f, radius * 0.95f, centre.y}},
         10);
    m.trim.in(Slot::First)
        .setTransform({centre.x, centre.y, centre.z + half + 0.01f}, alongZ())
        .cylinder(radius * 0.8f, radius * 0.8f, 0.05f, 10, true, true);
    // The nozzle: a metal ring standing out behind the pod, dark inside.
    m.trim.in(Slot::Second)
        .setTransform({centre.x, centre.y, centre.z - half - length * 0.06f}, alongZ())
        .cylinder(radius * 0.62f, radius * 0.78f, length * 0.12f, 10, false, true);
    m.trim.in(Slot::First)
        .setTransform({centre.x, centre.y, centre.z - half + 0.05f}, alongZ())
        .cylinder(radius * 0.6f, radius * 0.6f, 0.05f, 10, true, true);
}

void navLights(PlaneModel& m, glm::vec3 rightTip, glm::vec3 tail) {
    // One wing tip is enough, as the other is its mirror image in x. The mirrored tip and the tail
    // share a slot and therefore a look, while the given tip has the other slot to itself.
    m.lights.in(Slot::First)
        .setTransform({-rightTip.x, rightTip.y, rightTip.z})
        .sphere(0.09f, 6, 4, true);
    m.lights.in(Slot::Second).setTransform(rightTip).sphere(0.09f, 6, 4, true);
    m.lights.in(Slot::First).setTransform(tail).sphere(0.07f, 6, 4, true);
}

void strut(SlotMesh& mesh, Slot slot, glm::vec3 from, glm::vec3 to, float thickness) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Coinciding ends would hand fromUp a zero vector, which cannot be normalised, so nothing is
    // added.
    if (length <= 0.0f) return;
    // The box is long in y and centred on its origin, so it goes to the midpoint and +y is turned
    // onto the line between the ends.
    mesh.in(slot)
        .setTransform((from + to) * 0.5f, fromUp(d))
        .box({thickness, length, thickness * 2.5f});
}

// Reads m.gear, which must be set before the call. Entries 0 and 1 of wheels are the main pair and
// entry 2 is the single wheel, which gets a narrower tyre on fixed gear and its own leg shape.
void gear(PlaneModel& m, const PlaneFrame& f, const std::array<glm::vec3, 3>& wheels) {
    // Slightly above the bottom of a body centred on bodyY, so leg tops sink into the hull instead
    // of ending at its surface.
    const float underside = kGearHeight + 0.05f;
    switch (m.gear) {
        case Gear::Fixed:
        case Gear::Spats:
        case Gear::Tundra: {
            const float width = m.gear == Gear::Tundra ? 0.42f : 0.2f;
            for (int i = 0; i < 3; ++i) {
                const glm::vec3 w = wheels[static_cast<std::size_t>(i)];
                wheel(m, w, i == 2 ? width * 0.8f : width);
                // Main legs lean inwards to 0.35 of the wheel's x, while the single leg stays
                // upright: a main wheel at x = 2 has its leg top at 0.7.
                const glm::vec3 top(w.x * (i == 2 ? 1.0f : 0.35f), underside + 0.1f, w.z);
                strut(m.trim, Slot::Second, w + glm::vec3(0.0f, 0.1f, 0.0f), top, 0.07f);
                if (m.gear == Gear::Spats)
                    loft(m.paint.in(Slot::Second).setTransform({w.x, 0.0f, 0.0f}),
                         {{w.z - 0.7f, 0.08f, 0.1f, w.y + 0.05f},
                          {w.z - 0.2f, 0.16f, kWheelRadius * 0.95f, w.y + 0.05f},
                          {w.z + 0.3f, 0.16f, kWheelRadius * 0.9f, w.y + 0.05f},
                          {w.z + 0.55f, 0.06f, 0.12f, w.y}},
                         8);
            }
            break;
        }
        case Gear::Retractable: {
            // The legs are built in a scratch model so that they end up in meshes separate from
            // the fixed trim and paint. Only its paint and trim are moved out; glass or lights
            // added to it would be lost.
            PlaneModel legs;
            for (int i = 0; i < 3; ++i) {
                const glm::vec3 w = wheels[static_cast<std::size_t>(i)];
                wheel(legs, w, 0.18f);
                const glm::vec3 top(w.x, underside + 0.2f, w.z);
                strut(legs.trim, Slot::Second, w, top, 0.06f);
                // The gear door beside the leg.
                legs.paint.in(Slot::First)
                    .setTransform({w.x + (i == 2 ? 0.15f : std::copysign(0.2f, w.x)),
                                   (w.y + top.y) * 0.5f + 0.1f, w.z})
                    .box({0.03f, top.y - w.y - 0.1f, 0.6f});
            }
            // Assignment replaces earlier leg meshes rather than adding to them.
            m.legsPaint = std::move(legs.paint);
            m.legsTrim = std::move(legs.trim);
            break;
        }
        case Gear::Skids: {
            // The runner length is front minus back, so wheel 2 must not lie more than 1.8 behind
            // wheel 0. With wheel 2 at z = 3 and wheel 0 at -0.5, the runner goes from -1.7 to
            // 3.6.
            const float front = wheels[2].z + 0.6f, back = wheels[0].z - 1.2f;
            for (const float side : {-1.0f, 1.0f}) {
                const float x = side * std::max(std::abs(wheels[0].x), f.radius * 1.3f);
                m.trim.in(Slot::Second)
                    .setTransform({x, 0.08f, (front + back) * 0.5f}, alongZ())
                    .cylinder(0.07f, 0.07f, front - back, 6, true, true);
                m.trim.in(Slot::Second)
                    .setTransform({x, 0.22f, front + 0.15f},
                                  glm::angleAxis(0.9f, glm::vec3(1, 0, 0)) * alongZ())
                    .cylinder(0.07f, 0.07f, 0.45f, 6, true, true);
                for (const float z : {wheels[2].z - 0.3f, wheels[0].z})
                    strut(m.trim, Slot::Second, {x, 0.08f, z},
                          {side * f.radius * 0.6f, underside, z}, 0.06f);
            }
            break;
        }
        case Gear::Floats: {
            const float half = f.length * 0.36f;
            const float centreZ = (wheels[0].z + wheels[2].z) * 0.5f;
            for (const float side : {-1.0f, 1.0f}) {
                // Floats keep at least 1.6 body radii from the centre line, even when the wheels
                // are set closer together.
                const float x = side * std::max(std::abs(wheels[0].x), f.radius * 1.6f);
                // The underside is lowest ahead of the middle, at 0.28 - 0.26 = 0.02, and climbs
                // to 0.40 at the front tip, giving an upturned bow.
                loft(m.paint.in(Slot::Second).setTransform({x, 0.0f, 0.0f}),
                     {{centreZ - half, 0.05f, 0.08f, 0.32f},
                      {centreZ - half * 0.5f, 0.3f, 0.18f, 0.25f},
                      {centreZ + half * 0.5f, 0.34f, 0.26f, 0.28f},
                      {centreZ + half * 0.9f, 0.28f, 0.22f, 0.36f},
                      {centreZ + half, 0.12f, 0.08f, 0.48f}},
                     8);
                for (const float z : {centreZ - half * 0.25f, centreZ + half * 0.45f})
                    strut(m.trim, Slot::Second, {x, 0.5f, z},
                          {side * f.radius * 0.5f, underside, z}, 0.07f);
            }
            break;
        }
        case Gear::None:
            // Three glowing pads where the wheels would be: it rides on its own light.
            for (const glm::vec3 w : wheels)
                m.paint.in(Slot::Second)
                    .setTransform({w.x, kGearHeight - 0.05f, w.z})
                    .cylinder(0.35f, 0.22f, 0.12f, 8, true, true);
            break;
    }
}

// The fan turns about z and its blades lie in the xy plane, for a Rotor too, so its final
// orientation has to come from where it is mounted.
engine::MeshRef fanMesh(const FanMount& fan) {
    SlotMesh mesh;
    const float r = fan.radius;
    const int blades = std::max(fan.blades, 2);
    // A blade is centred half its length out, so it runs from the axis to its full length. The
    // pitch is applied first, about the blade's own long axis, and then the blade is swung round
    // to its place; the reverse order would tilt it about the model's y axis instead.
    auto blade = [&](int i, float length, float width, float thickness, float pitch, Slot slot) {
        const glm::quat turn =
            glm::angleAxis(2.0f * kPi * static_cast<float>(i) / static_cast<float>(blades),
                           glm::vec3(0.0f, 0.0f, 1.0f));
        const glm::quat twist = glm::angleAxis(pitch, glm::vec3(0.0f, 1.0f, 0.0f));
        mesh.in(slot)
            .setTransform(turn * glm::vec3(0.0f, length * 0.5f, 0.0f), turn * twist)
            .taperedBox({width, length, thickness}, {0.55f, 1.0f});
    };
    switch (fan.kind) {
        case FanMount::Propeller:
        case FanMount::TailRotor:
            for (int i = 0; i < blades; ++i) blade(i, r, r * 0.16f, r * 0.05f, 0.35f, Slot::First);
            mesh.in(Slot::Second)
                .setTransform({0.0f, 0.0f, r * 0.08f}, alongZ())
                .cylinder(r * 0.16f, 0.0f, r * 0.35f, 8, true, true);
            break;
        case FanMount::Rotor:
            // Blade thickness and hub size are fixed here and do not grow with the radius, unlike
            // those of the propeller.
            for (int i = 0; i < blades; ++i) blade(i, r, r * 0.06f, 0.06f, 0.08f, Slot::First);
            mesh.in(Slot::Second)
                .setTransform(glm::vec3(0.0f), alongZ())
                .cylinder(0.25f, 0.2f, 0.3f, 8, true, true);
            break;
        case FanMount::JetFan:
            for (int i = 0; i < blades; ++i)
                blade(i, r * 0.9f, r * 0.3f, r * 0.04f, 0.6f, Slot::Second);
            mesh.in(Slot::First)
                .setTransform(glm::vec3(0.0f), alongZ())
                .cylinder(r * 0.3f, r * 0.1f, r * 0.3f, 8, true, true);
            break;
        case FanMount::AlienCore:
            mesh.in(Slot::Second).torus(r * 0.75f, r * 0.12f, 16, 5);
            for (int i = 0; i < 3; ++i) blade(i, r * 0.75f, r * 0.1f, r * 0.06f, 0.0f, Slot::First);
            break;
    }
    return mesh.build(fan.name);
}

engine::MeshRef fanBlurMesh(const FanMount& fan) {
    // Jet fans and alien cores have no blur mesh, so callers must be ready for a null result.
    if (fan.kind == FanMount::JetFan || fan.kind == FanMount::AlienCore) return nullptr;
    engine::MeshBuilder b;
    // The square has the fan's diameter as its side and so encloses the whole swept disc: a radius
    // of 1.5 gives 3 by 3.
    b.quad({fan.radius * 2.0f, fan.radius * 2.0f}, true);
    return b.build(fan.name + "Blur");
}

}  // namespace content::looks
