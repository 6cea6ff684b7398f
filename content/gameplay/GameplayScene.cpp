/*
 * Fills an engine with the gameplay scene and reports beforehand whether the chosen level can be
 * entered. The build reads the level tables and the plane catalogue first, then creates objects
 * and stores handles to them in one `gameManager`, which is the shared state of the scene. The
 * airport, display, tutorial and cut-scene builders all receive that same controller, so its level
 * records and planes are in place before the last three run. Level, record and plane lists are
 * tied together by index alone. The refusal check reads the same tables and the save data but
 * creates no scene objects.
 */
#include "content/gameplay/GameplayScene.h"

#include "content/gameplay/CompletionOffers.h"
#include "content/gameplay/CutScenes.h"
#include "content/gameplay/GameplayCameras.h"
#include "content/gameplay/GameplayHud.h"
#include "content/gameplay/LevelTables.h"
#include "content/gameplay/Looks.h"
#include "content/gameplay/PlaneBuilder.h"
#include "content/gameplay/PlaneCatalog.h"
#include "content/gameplay/RouteMarkerHud.h"
#include "content/gameplay/TutorialsOverlay.h"
#include "content/route/Autopilot.h"
#include "content/services/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Components.h"
#include "engine/render/MeshBuilder.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/Level2Mummy.h"
#include "game/gameplay/LevelChoice.h"
#include "game/gameplay/LevelLoader.h"
#include "game/gameplay/gameManager.h"
#include "game/services/ReviewController.h"
#include "game/state/my_SaveData.h"

namespace content {

using engine::GameObject;

namespace {

// One object per level of a mode, holding its spawn point: the records' LevelObject and
// SpawnPoint.
GameObject& levelObjects(engine::Engine& e, const char* rootName,
                         const std::vector<LevelEntry>& entries,
                         std::vector<game::Level_Data>& records) {
    // Entry i becomes the child "Level" + i and the next element appended to `records`. The index
    // in the name and the index in the list therefore agree only if `records` is empty on entry.
    // An empty table gives a root without children and leaves `records` as it was.
    GameObject& root = e.createObject(rootName);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        GameObject& holder = e.createObject("Level" + std::to_string(i), &root);
        GameObject& spawn = e.createObject("SpawnPoint", &holder);
        spawn.transform().setPosition(entries[i].spawnPosition);
        spawn.transform().setEulerAngles(entries[i].spawnRotation);
        // The table entry is const and knows no scene objects, so a copy of its record receives
        // the two handles before it is moved into the controller's list.
        game::Level_Data record = entries[i].record;
        record.LevelObject = holder;
        record.SpawnPoint = spawn;
        records.push_back(std::move(record));
    }
    return root;
}

struct AirportLook {
    glm::vec4 walls;
    glm::vec4 roofs;
    glm::vec4 tower;
};

// The airport beside every level's runway: its materials take the textures of the environment
// the level loads. Material 0 is the terminal's, 1 the hangar's; the main material is the
// tower's.
void buildAirport(engine::Engine& e, game::gameManager& level) {
    // Buildings are made once and shared by the levels; only textures differ by environment. Both
    // the material list and each environment's texture list run terminal, hangar, and must be
    // reordered together.
    GameObject& airport = e.createObject("Airport");
    level.desertAirport = airport;
    const engine::MaterialRef terminal =
        makeMaterial("AirportTerminal", {0.8f, 0.8f, 0.78f, 1.0f}, "windows");
    const engine::MaterialRef hangar =
        makeMaterial("AirportHangar", {0.6f, 0.62f, 0.65f, 1.0f}, "panels");
    const engine::MaterialRef tower =
        makeMaterial("AirportTower", {0.85f, 0.85f, 0.85f, 1.0f}, "concrete");
    level.airportMaterial = {terminal, hangar};
    level.airportMainMaterial = {tower};

    // `look` refers to one of the three local materials above, which outlive the loop, so no copy
    // is made here.
    struct Building {
        const char* name;
        glm::vec3 at;
        glm::vec3 size;
        const engine::MaterialRef& look;
    };
    for (const Building& b : {Building{"Terminal", {95, 0, -250}, {70, 14, 26}, terminal},
                              Building{"Hangar", {100, 0, -120}, {50, 18, 40}, hangar},
                              Building{"Tower", {75, 0, -340}, {8, 34, 8}, tower}}) {
        GameObject& go = e.createObject(b.name, &airport);
        // The building's origin lies on the ground, with collider and visible box both raised by
        // half the height. The tower, 34 high, has its centre at y = 17 and so spans 0 to 34.
        // Changing one offset without the other would part what is seen from what is hit.
        go.transform().setPosition(b.at);
        auto& box = go.addComponent<engine::BoxCollider>();
        box.setSize(b.size);
        box.setCenter({0.0f, b.size.y * 0.5f, 0.0f});
        GameObject& shape = e.createObject("Shape", &go);
        shape.transform().setLocalPosition({0.0f, b.size.y * 0.5f, 0.0f});
        addRenderer(shape, engine::meshes::box(b.size), b.look);
    }
    // The airport starts inactive, with the controller's `desertAirport` handle as the way to
    // reach it, whatever the environment.
    airport.setActive(false);

    // What each environment paints the airport with.
    auto textures = [](const char* env, const AirportLook& l) {
        // Walls first, roofs second: element 0 goes with the terminal's material and element 1
        // with the hangar's. The patterns repeat those given to the materials above, so an
        // environment changes the colours and not the kind of surface.
        return std::vector<engine::TextureRef>{
            makeTexture(std::string(env) + "Terminal", l.walls, "windows"),
            makeTexture(std::string(env) + "Hangar", l.roofs, "panels")};
    };
    // The tower has a list of its own, with one element, to match `airportMainMaterial`.
    auto main = [](const char* env, const AirportLook& l) {
        return std::vector<engine::TextureRef>{
            makeTexture(std::string(env) + "Tower", l.tower, "concrete")};
    };
    const AirportLook desert{
        {0.86f, 0.74f, 0.55f, 1}, {0.75f, 0.6f, 0.4f, 1}, {0.9f, 0.8f, 0.6f, 1}};
    const AirportLook green{
        {0.8f, 0.82f, 0.78f, 1}, {0.45f, 0.55f, 0.45f, 1}, {0.85f, 0.85f, 0.82f, 1}};
    const AirportLook city{
        {0.6f, 0.66f, 0.72f, 1}, {0.4f, 0.42f, 0.48f, 1}, {0.7f, 0.72f, 0.78f, 1}};
    const AirportLook snow{
        {0.92f, 0.94f, 0.97f, 1}, {0.7f, 0.75f, 0.82f, 1}, {0.95f, 0.96f, 1.0f, 1}};
    level.desertAirportTex = textures("Desert", desert);
    level.desMainAirportTex = main("Desert", desert);
    level.greenAirportTex = textures("Green", green);
    level.greenMainAirportTex = main("Green", green);
    level.cityAirportTex = textures("City", city);
    level.cityMainAirportTex = main("City", city);
    level.snowAirportTex = textures("Snow", snow);
    level.snowMainAirportTex = main("Snow", snow);
}

// The second level's crate beside the runway.
void buildProps(engine::Engine& e) {
    GameObject& props = e.createObject("Props");
    GameObject& crate = e.createObject("MummyBox", &props);
    // The position is the crate's centre: at 4 units high, y = 2 rests its base on y = 0. Its
    // negative x puts it on the other side of x = 0 from the airport buildings.
    crate.transform().setPosition({-45.0f, 2.0f, -300.0f});
    addRenderer(crate, engine::meshes::box({4.0f, 4.0f, 4.0f}),
                makeMaterial("MummyBox", {0.55f, 0.4f, 0.22f, 1.0f}, "planks"));
    props.addComponent<game::Level2Mummy>().mummyBox = crate;
}

}  // namespace

// Steps follow their dependencies: services before anything that may use them, tables before the
// level records, and the controller with its planes before the builders that take it as an
// argument.
void buildGameplayScene(engine::Engine& e) {
    ensureServices(e);
    addRewardDispatcher(e);
    const LevelTables tables = readLevelTables(e.assets());
    const std::vector<PlaneEntry> catalogue = readPlaneCatalog(e.assets());

    GameObject& sun = e.createObject("Sun");
    sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<engine::Light>();

    // The cameras come before the level controller, so that their start has run when the
    // level starts (the environment opens the far clip of the clip-distance camera).
    const GameplayCameras cameras = buildGameplayCameras(e);

    GameObject& controller = e.createObject("gameManager");
    auto& level = controller.addComponent<game::gameManager>();
    level.PreviousScene = game::Scenes::LevelSelection;
    level.MainMenu = game::Scenes::menu;
    level.gamePlay = game::Scenes::GamePlay;
    level.playableLevels = tables.playableLevels;
    level.totalFeul = tables.totalFeul;
    level.targetDistance = tables.targetDistance;
    level.mainCam = cameras.mainCam;
    level.camPos = cameras.pivot;
    level.setCamParent = cameras.stop;
    // Each call does two jobs: it returns the root of the mode's level objects and fills the
    // mode's record list passed as the last argument. The controller is new here, so the appended
    // records start at index 0.
    level.tecTicalLevels = levelObjects(e, "tecTicalLevels", tables.storyLevels, level.levels);
    level.rescueLevels =
        levelObjects(e, "rescueLevels", tables.checkpointLevels, level.Mode2Levels);

    buildAirport(e, level);
    buildProps(e);

    GameObject& planes = e.createObject("Planes");
    // The catalogue's order is the plane's number: the same i goes to `buildPlane` and is the
    // position in both `planePlayers` and `planeBodies`. Reordering the catalogue thus changes
    // which plane an index selects.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        GameObject& plane = buildPlane(e, catalogue[i], static_cast<int>(i), &planes);
        level.planePlayers.emplace_back(plane);
        // The body is taken by position, as the plane's second child, so `buildPlane` must keep
        // that child order.
        level.planeBodies.emplace_back(plane.child(1));
    }
    // This takes the whole list, so it comes after the loop has added the last plane.
    engageAutopilot(level.planePlayers);

    // The display's builders write their panels and texts into the controller's fields, which is
    // why it is passed by reference and must exist already.
    buildGameplayHud(e, level, cameras.manager);
    buildTutorials(e, level);
    buildCutScenes(e, level);
    buildRouteMarkerHud(e);
    auto& offers = e.createObject("CompletionOffers").addComponent<CompletionOffers>();
    offers.passengerNoticeLevels = tables.passengerNotice;
    offers.craftOfferLevels = tables.craftOffer;

    e.createObject("LevelLoader").addComponent<game::LevelLoader>();
    // Asked for the store's review prompt after the first story level.
    e.createObject("ReviewController").addComponent<game::ReviewController>();
}

// An empty result means the level may be entered; otherwise the text says why not. The tables are
// read here as well, since the answer is needed before the scene is built.
std::string gameplaySceneRefusal(engine::Engine& e) {
    const LevelTables tables = readLevelTables(e.assets());
    const game::my_SaveData& save = game::my_SaveData::Instance();
    // The saved mode and level are checked against both table sizes first, so the file path below
    // is formed only for a choice that passed.
    std::string problem =
        game::LevelChoice::problem(save.ModeID(), save.CurrentLevel, tables.storyLevels.size(),
                                   tables.checkpointLevels.size());
    // The level's file is read now (it is kept), so that a missing or unreadable one leaves the
    // player where they are; its objects are checked when the level loader builds them.
    if (problem.empty())
        e.assets().json(game::LevelLoader::assetPath(save.ModeID(), save.CurrentLevel));
    return problem;
}

}  // namespace content
