// The level's purely visual movers, traffic, the gravity tweak and the in-air win sequence.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/Components.h"
#include "engine/ui/Widgets.h"
#include "game/flight/AeroplaneController.h"
#include "game/world/AnimatedUVs.h"
#include "game/world/BillBoard.h"
#include "game/world/CarsMoveMent.h"
#include "game/world/MovingArrow.h"
#include "game/world/TileAnimation.h"
#include "game/world/WIninair.h"
#include "game/world/WorldRig.h"
#include "game/world/colorChanger.h"
#include "game/world/decreasegravity.h"
#include "game/world/rotateCheckPoint.h"
#include "game/world/rotateFans.h"
#include "game/world/rotateY.h"
#include "game/world/rotatenow.h"
#include "game/world/texturesoffset.h"

using namespace engine;
using namespace game;
using worldtest::WorldRig;

namespace {

// A quaternion and its negative stand for the same rotation, so the sign of the dot product is
// dropped. The limit of 0.99999 lets two rotations differ by about half a degree, which is tight
// enough to tell apart angles one degree from each other, as in the spinner checks.
bool sameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 0.99999f;
}

TEST(Movers, SpinnersSetTheirAngleEachFrameFromACounter) {
    WorldRig rig;
    auto& ring = rig.engine.createObject("Ring").addComponent<rotateCheckPoint>();
    auto& prop = rig.engine.createObject("Prop").addComponent<rotatenow>();
    auto& turner = rig.engine.createObject("Turner").addComponent<rotateY>();
    rig.steps(3);
    // In each pair the rotation is one step behind the counter: 2.2 against 3.2, 502 against 503,
    // -1.8 against -2.8. The angle is therefore applied first and the counter moved afterwards;
    // swapping the two would fail these checks.
    EXPECT_FLOAT_EQ(ring.rot, 3.2f);
    EXPECT_TRUE(sameRotation(ring.transform().localRotation(), eulerDegrees({0, 180, 2.2f})));
    EXPECT_FLOAT_EQ(prop.rot, 503.0f);
    EXPECT_TRUE(sameRotation(prop.transform().localRotation(), eulerDegrees({502, 0, 0})));
    EXPECT_FLOAT_EQ(turner.rot, -2.8f);
    EXPECT_TRUE(sameRotation(turner.transform().localRotation(), eulerDegrees({0, -1.8f, 0})));
}

TEST(Movers, FansTurnTwentyDegreesAPhysicsStep) {
    WorldRig rig;
    GameObject& fan = rig.engine.createObject("Fan");
    fan.transform().setLocalEulerAngles({0, 30, 0});
    fan.addComponent<rotateFans>();
    rig.steps(3);  // three frames of one physics step each
    // Three steps of 20 degrees make 60. The turn is multiplied on the right of the starting
    // heading, so the fan spins about its own z axis and keeps its 30 degree heading.
    EXPECT_TRUE(sameRotation(fan.transform().localRotation(),
                             eulerDegrees({0, 30, 0}) * eulerDegrees({0, 0, 60})));
    rig.engine.frame(0.01);  // half a step: no physics step, no turn
    EXPECT_TRUE(sameRotation(fan.transform().localRotation(),
                             eulerDegrees({0, 30, 0}) * eulerDegrees({0, 0, 60})));
}

TEST(Movers, TheColourChangerCyclesEveryTwoSeconds) {
    WorldRig rig;
    GameObject& sign = rig.engine.createObject("Sign");
    auto& image = sign.addComponent<Image>();
    sign.addComponent<colorChanger>();
    std::vector<glm::vec4> seen;
    // One frame first, so that the changer has set its first colour before the sampling begins.
    rig.steps(1);
    // Samples are taken just after 0, 2, 4, 6 and 8 seconds. The fifth has to be magenta again,
    // which shows that the cycle has four colours. The comparison is exact, so a blend between two
    // colours would fail.
    for (int i = 0; i < 5; ++i) {
        seen.push_back(image.color);
        rig.seconds(2.0);
    }
    const glm::vec4 magenta{1, 0, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1},
        yellow{1, 0.92156863f, 0.015686275f, 1};
    EXPECT_EQ(seen, (std::vector<glm::vec4>{magenta, red, green, yellow, magenta}));
}

// Gives each object a material of its own, so that an offset scrolled on one renderer cannot show
// up on another.
MeshRenderer& renderer(WorldRig& rig, const char* name) {
    auto& r = rig.engine.createObject(name).addComponent<MeshRenderer>();
    r.materials = {std::make_shared<Material>(name)};
    return r;
}

TEST(Movers, ScrollingTexturesFollowTheClock) {
    WorldRig rig;
    MeshRenderer& arrow = renderer(rig, "Arrow");
    arrow.gameObject().addComponent<MovingArrow>();
    MeshRenderer& belt = renderer(rig, "Belt");
    belt.gameObject().addComponent<texturesoffset>();
    MeshRenderer& water = renderer(rig, "Water");
    auto& uvs = water.gameObject().addComponent<AnimatedUVs>();
    uvs.speedx = 0.2f;
    rig.seconds(2.0);
    // The expected offsets come from the engine's clock, not from a sum of frame times. At 2 s the
    // arrow is at -1.4 and the belt at 1.0, so offsets are not wrapped into the range 0 to 1.
    const float t = static_cast<float>(rig.engine.clock().time());
    EXPECT_NEAR(arrow.material()->mainTextureOffset.x, -t * 0.7f, 1e-4f);
    EXPECT_NEAR(belt.material()->mainTextureOffset.x, t * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(arrow.material()->mainTextureOffset.y, 0.0f);
    // Only speedx is set by the test; the 0.5 for y is the component's own default.
    EXPECT_NEAR(water.material()->mainTextureOffset.x, t * 0.2f, 1e-3f);
    EXPECT_NEAR(water.material()->mainTextureOffset.y, t * 0.5f, 1e-3f);
}

TEST(Movers, ABillboardTurnsAsTheMainCamera) {
    WorldRig rig;
    GameObject& cam = rig.engine.createObject("MainCamera");
    cam.addComponent<Camera>();
    cam.transform().setEulerAngles({15, 120, 0});
    auto& board = rig.engine.createObject("Board").addComponent<BillBoard>();
    rig.steps(1);
    // The board takes over the camera's whole rotation, pitch included; it does not turn towards
    // the camera's position.
    EXPECT_TRUE(sameRotation(board.transform().rotation(), cam.transform().rotation()));
}

TEST(Movers, TheFlipBookShowsTheTileOfTheTimeFromItsRandomStart) {
    for (const bool urp : {true, false}) {
        WorldRig rig;
        GameObject& cam = rig.engine.createObject("MainCamera");
        cam.addComponent<Camera>();
        cam.transform().setEulerAngles({0, 45, 0});
        MeshRenderer& fire = renderer(rig, "Fire");
        TileAnimation* tiles = nullptr;
        {
            // Both settings are made inside the batch, and the tiling is checked as soon as it
            // closes, before any frame has run. They must be in place by the time the component
            // starts up.
            Engine::Batch batch(rig.engine);
            tiles = &fire.gameObject().addComponent<TileAnimation>();
            tiles->useURPProps = urp;
            tiles->speed = 4.0f;
        }
        Material& m = *fire.material();
        if (urp) {
            // A sheet of 4 by 4 tiles shows a quarter of the texture each way. In this mode scale
            // and offset share one vector, scale in x and y, offset in z and w; the other mode
            // uses the material's separate texture fields.
            EXPECT_EQ(m.getVector("TilingOffset"), glm::vec4(0.25f, 0.25f, 1, 1));
        } else {
            EXPECT_EQ(m.mainTextureScale, glm::vec2(0.25f, 0.25f));
        }
        // The start may be 16 as well as 0, as the remainder by 16 below brings 16 back to tile 0.
        EXPECT_GE(tiles->randomStart, 0);
        EXPECT_LE(tiles->randomStart, 16);
        rig.seconds(1.3);
        // For example, 1.3 s at speed 4 gives 5.2, cut to 5 tiles. From a random start of 14 that
        // is 19, and the remainder by 16 is tile 3.
        const int expectedFrame =
            (tiles->randomStart + static_cast<int>(rig.engine.clock().time() * 4.0)) % 16;
        EXPECT_EQ(tiles->frame, expectedFrame);
        // Tiles run left to right and rows from the top down, while the texture's v runs upwards.
        // Tile 3 gives (0.75, 0.75), and tile 5, in column 1 of row 1, gives (0.25, 0.5).
        const glm::vec2 offset(static_cast<float>(expectedFrame % 4) / 4.0f,
                               1.0f - static_cast<float>(expectedFrame / 4 + 1) / 4.0f);
        if (urp) {
            EXPECT_EQ(m.getVector("TilingOffset"), glm::vec4(0.25f, 0.25f, offset.x, offset.y));
        } else {
            EXPECT_EQ(m.mainTextureOffset, offset);
        }
        EXPECT_TRUE(sameRotation(fire.transform().rotation(), cam.transform().rotation()));
    }
}

TEST(Movers, CarsDriveAlongWorldZEachFrame) {
    WorldRig rig;
    GameObject& car = rig.engine.createObject("Car");
    car.transform().setEulerAngles({0, 90, 0});
    car.addComponent<CarsMoveMent>().speed = 0.5f;
    rig.steps(4);
    // Four frames at 0.5 make 2 units, so the speed counts per frame and is not scaled by frame
    // time. The car is headed along +x, yet x stays 0 because the move is in world space.
    EXPECT_NEAR(car.transform().position().z, 2.0f, 1e-5f);
    EXPECT_NEAR(car.transform().position().x, 0.0f, 1e-5f);
}

TEST(Movers, TheGravityTweakAddsAHundredthOfGravityEachFrame) {
    WorldRig rig;
    GameObject& balloon = rig.engine.createObject("Balloon");
    auto& body = balloon.addComponent<Rigidbody>();
    balloon.addComponent<BoxCollider>();
    balloon.addComponent<decreasegravity>();
    // Comparing whole vectors checks the direction too: the extra force points the same way as
    // gravity. After a single frame just one share is pending.
    rig.steps(1);
    // Added in the frame's update, for the next physics step.
    EXPECT_LT(glm::distance(body.pendingForce(), Physics::gravity() * 0.01f), 1e-6f);
}

TEST(InAirWin, AFixedCameraAndAScriptedClimbWhileEnabled) {
    WorldRig rig;
    GameObject& flown = rig.engine.createObject("Flown");
    flown.addComponent<Rigidbody>().setUseGravity(false);
    auto& flight = flown.addComponent<AeroplaneController>();
    GameObject& mainCam = rig.engine.createObject("MainCam");
    GameObject& staticCam = rig.hidden("StaticCam");
    // The sequence stays hidden until both cameras are assigned, because switching it on is what
    // swaps them, before any frame runs.
    GameObject& sequence = rig.hidden("Sequence");
    auto& win = sequence.addComponent<WIninair>();
    win.mainCam = mainCam;
    win.staticCam = staticCam;
    sequence.setActive(true);
    EXPECT_FALSE(mainCam.activeSelf());
    EXPECT_TRUE(staticCam.activeSelf());
    EXPECT_TRUE(flight.checkCutscene);
    // The flag is cleared by hand to show that the sequence sets it again every frame, not just
    // once when enabled. The aeroplane is never assigned to it, so it finds the controller itself.
    flight.checkCutscene = false;
    rig.engine.frame(0.001);
    EXPECT_TRUE(flight.checkCutscene);
    EXPECT_FLOAT_EQ(flight.m_MaxEnginePower, 280.0f);
    EXPECT_FLOAT_EQ(flight.m_DragIncreaseFactor, 0.1f);
    // Disabling the component alone, with its object still active, must undo the camera swap and
    // release the flag.
    win.setEnabled(false);
    EXPECT_TRUE(mainCam.activeSelf());
    EXPECT_FALSE(staticCam.activeSelf());
    EXPECT_FALSE(flight.checkCutscene);
}

}  // namespace
