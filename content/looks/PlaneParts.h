#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/looks/MeshKit.h"

// The parts the fifteen plane models are built from, and the model they fill.
namespace content::looks {

// A plane's measures in its own frame: origin on the ground under its wheels, +z forward, nose at
// +length/2. The collision shapes, the wheels and the effects are placed from these measures, so
// every model fits the same envelope as the physics sees it: a fuselage of `radius` along the
// body axis at `bodyY`, a wing of `span` and `chord` at `wingY` (high or low), the tail surfaces
// at `tailZ`.
struct PlaneFrame {
    float length = 7.0f;
    float span = 10.0f;
    float radius = 0.5f;
    float chord = 1.4f;
    float bodyY = 1.4f;
    float wingY = 1.9f;
    float wingZ = 0.7f;  // the middle of the wing's chord
    float tailZ = -3.0f;
    bool highWing = true;
    PlaneFrame(float length, float span, bool highWing);
};

constexpr float kWheelRadius = 0.35f;
constexpr float kGearHeight = 0.9f;  // the fuselage's underside above the ground

// How the model stands on its three wheel points.
enum class Gear {
    Fixed,        // struts and wheels
    Spats,        // wheels in streamlined fairings (racers)
    Tundra,       // fat low-pressure tyres (bush planes)
    Retractable,  // slim legs and doors (jets)
    Skids,        // helicopter skids
    Floats,       // seaplane floats
    None,         // hovers on its own light (the alien craft)
};

// Where a spinning part goes: the flight model turns it about its own z axis. `mount` turns that
// axis from the plane's forward axis to where the part spins (up for a rotor).
struct FanMount {
    std::string name;
    glm::vec3 at{0.0f};
    glm::quat mount{1.0f, 0.0f, 0.0f, 0.0f};
    float radius = 1.0f;
    enum Kind { Propeller, Rotor, TailRotor, JetFan, AlienCore } kind = Propeller;
    int blades = 2;
};

// What a model builder fills. Colours by slot: `paint` First is the scheme's main colour,
// Second its accent; `trim` First is dark (tyres, blades, intakes), Second bare metal; `lights`
// First red, Second green (the navigation lights, glowing); `glass` is the canopy and windows.
struct PlaneModel {
    SlotMesh paint;
    SlotMesh trim;
    SlotMesh lights;
    engine::MeshBuilder glass;
    Gear gear = Gear::Fixed;
    // Retractable gear is drawn apart from the rest, so that it can fold away in flight: its
    // legs, doors and wheels in paint and trim colours, in the plane's frame.
    SlotMesh legsPaint;
    SlotMesh legsTrim;
    std::vector<FanMount> fans;        // one or two: the flight model's slots
    std::array<glm::vec3, 2> fires{};  // the engine fires' places
    glm::vec3 trail{0.0f};             // the smoke trail and the boost flame, at the tail
    float glow = 0.0f;                 // how much the paint glows (the alien craft)
    float liftY = 0.0f;  // the lifting surface's height when it is not the wing (a rotor)
    float tailY = 0.0f;  // the tail plane's height when it sits high (on top of a T-tail)
};

// --- parts -------------------------------------------------------------------------------------

// A fuselage: a faceted loft along z in the paint's main colour.
void body(PlaneModel& m, const std::vector<Section>& sections, int sides = 8,
          Slot slot = Slot::First);
// A band painted on a body lofted from `sections`, between z0 and z1: it follows the body a
// hair outside it, `height` times the body's half height, shifted up by `offset` of it
// (a cheat line along the side: height 0.25; a collar round the body: height 1.04, offset 0).
void stripe(PlaneModel& m, const std::vector<Section>& sections, float z0, float z1, float height,
            float offset, Slot slot = Slot::Second);
// A pair of wing halves mirrored about x = 0: root leading edge at (rootX, y, z), each half
// `halfSpan` long, `sweep` metres back at the tip, `dihedral` metres up at the tip.
void wings(SlotMesh& mesh, Slot slot, float rootX, float y, float z, float halfSpan,
           float rootChord, float tipChord, float sweep, float dihedral, float thickness);
// A fin rising from the leading edge of its root at `rootLeading`, `sweep` metres back at its
// tip; `cant` leans it about the forward axis (radians, positive towards -x).
void tailFin(SlotMesh& mesh, Slot slot, glm::vec3 rootLeading, float rootChord, float height,
             float tipChord, float sweep, float thickness, float cant = 0.0f);
// A bubble or cabin canopy: a faceted half-ellipsoid of `size` on `centre`.
void canopy(PlaneModel& m, glm::vec3 centre, glm::vec3 size);
// A row of cabin windows along both sides of the body at `y`, from z0 to z1, the body `halfWidth`
// wide there.
void windows(PlaneModel& m, float y, float z0, float z1, float halfWidth, int count,
             float height = 0.3f);
// An engine cowling ring and exhaust stubs behind a nose propeller.
void cowling(PlaneModel& m, glm::vec3 front, float radius, float length, Slot slot = Slot::Second);
// A nacelle for a wing engine: a faceted pod along z.
void nacelle(PlaneModel& m, glm::vec3 centre, float radius, float length, Slot slot = Slot::First);
// A jet engine pod or intake: a faceted tube along z with a dark intake face and a metal nozzle.
void jetPod(PlaneModel& m, glm::vec3 centre, float radius, float length, Slot slot = Slot::First);
// Red and green lights at the wing tips, a white one at the tail.
void navLights(PlaneModel& m, glm::vec3 rightTip, glm::vec3 tail);
// A diagonal strut between two points (wing struts, biplane struts), in trim metal or paint.
void strut(SlotMesh& mesh, Slot slot, glm::vec3 from, glm::vec3 to, float thickness);

// The landing gear at the three wheel points (both mains, then the nose), in the given style.
void gear(PlaneModel& m, const PlaneFrame& f, const std::array<glm::vec3, 3>& wheels);

// The spinning part's own mesh, in its frame (spinning about z, the blades in xy): blades,
// spinner, or a rotor; and its see-through blur disc (null for none).
engine::MeshRef fanMesh(const FanMount& fan);
engine::MeshRef fanBlurMesh(const FanMount& fan);

// --- the models ----------------------------------------------------------------------------

// The model kinds the catalogue may name, each with its number of engines (the flight model's
// propeller slots it fills).
struct ModelKind {
    std::string_view name;
    int engines;
    bool highWing;  // where the wing's collision shape sits
    void (*build)(const PlaneFrame& frame, PlaneModel& model);
};
const std::vector<ModelKind>& modelKinds();
const ModelKind* modelKind(std::string_view name);

}  // namespace content::looks
