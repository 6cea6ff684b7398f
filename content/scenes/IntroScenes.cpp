#include "content/scenes/IntroScenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/Wiring.h"
#include "content/gameplay/HudStyle.h"
#include "content/gameplay/Looks.h"
#include "content/looks/Airport.h"
#include "content/route/LevelRoute.h"
#include "content/scenes/ClipTimeline.h"
#include "content/scenes/LoadingLook.h"
#include "content/scenes/LoadingScreens.h"
#include "content/scenes/Scenery.h"
#include "content/services/Services.h"
#include "engine/render/Components.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/gameManager.h"
#include "game/scenes/Cutscene1.h"
#include "game/scenes/MenuCutscene.h"
#include "game/scenes/SkipCutscne.h"
#include "game/scenes/VidCutscene.h"
#include "game/scenes/videocontrol.h"
#include "game/state/my_SaveData.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr int kFrameOrder = 5;
constexpr int kControlsOrder = 30;
constexpr float kClipSeconds = 12.0f;
const glm::vec4 kGreenSky{0.45f, 0.65f, 0.92f, 1.0f};
const glm::vec4 kDesertSky{0.75f, 0.7f, 0.6f, 1.0f};
const glm::vec3 kMenuStand{138.0f, 0.0f, -190.0f};
constexpr float kMenuFarClip = 2000.0f;

struct Shot {
    std::string name;
    std::vector<glm::vec3> path;
    glm::vec3 lookAt;
    float seconds;
    std::string title;
    std::string subtitle;
};

// A shot: its film camera and its frame (letterbox bars and titles), hidden until cut to.
GameObject& buildShot(engine::Engine& e, GameObject& parent, const Shot& s) {
    GameObject& shot = e.createObject(s.name, &parent);
    filmCamera(e, &shot, "Camera", s.path, s.lookAt, s.seconds);
    GameObject& frame = e.createObject("Frame", &shot);
    frame.addComponent<engine::Canvas>().sortingOrder = kFrameOrder;
    frame.addComponent<engine::RectTransform>().stretch();
    const glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
    hud::image(e, frame, "Top", {0.5f, 1.0f}, {0, 0}, {1920, 120}, "", black).raycastTarget = false;
    hud::image(e, frame, "Bottom", {0.5f, 0.0f}, {0, 0}, {1920, 120}, "", black).raycastTarget =
        false;
    if (!s.title.empty())
        hud::image(e, frame, "Shade", {0.5f, 0.0f}, {0, 200}, {1700, 300}, "glow",
                   {0.0f, 0.0f, 0.0f, 0.55f})
            .raycastTarget = false;
    hud::label(e, frame, "Title", {0.5f, 0.0f}, {0, 330}, {1700, 130}, s.title, 96, true,
               colors::kAmber);
    hud::label(e, frame, "Subtitle", {0.5f, 0.0f}, {0, 240}, {1700, 70}, s.subtitle, 40, true,
               colors::kText);
    shot.setActive(false);
    return shot;
}

// Cuts `shots` one after the other on `owner`, by `player`'s clock when there is one.
ClipTimeline& cutInto(engine::Engine& e, GameObject& owner, const std::vector<Shot>& shots,
                      engine::VideoPlayer* player) {
    auto& timeline = owner.addComponent<ClipTimeline>();
    float at = 0.0f;
    for (const Shot& s : shots) {
        timeline.cues.push_back(at);
        timeline.shots.emplace_back(buildShot(e, owner, s));
        at += s.seconds;
    }
    if (player) timeline.player = *player;
    return timeline;
}

// Where the level's route runs: its rings and its finish gate, in the order flown.
std::vector<glm::vec3> routeOf(GameObject& level) {
    std::vector<glm::vec3> points;
    if (const auto* route = level.getComponent<LevelRoute>()) {
        for (const auto& marker : route->markers)
            if (const GameObject* m = marker.get()) points.push_back(m->transform().position());
        if (const GameObject* finish = route->finish.get())
            points.push_back(finish->transform().position());
    }
    if (points.empty()) points.push_back({0.0f, 60.0f, 1200.0f});
    return points;
}

// The skip button and the loading screen it shows: held activation into "Gameplay1".
void skipToTheLevel(engine::Engine& e) {
    game::LoadScene::SceneName = "Gameplay1";
    GameObject& canvas = loadingCanvas(e, "IntroLoading");
    auto& screen = canvas.addComponent<game::ScreenLoading>();
    game::LoadScene& load = buildLoadSceneScreen(e, canvas, "LoadingP");
    screen.LoadingP = load.gameObject();
    screen.Loadingslider = load.loadingslider;

    GameObject& controls = makeCanvas(e, "IntroControls", kControlsOrder);
    engine::Button& skip = hud::button(e, controls, "Skip", {1.0f, 0.0f}, {-170, 15}, {260, 90},
                                       "SKIP", colors::kNeutral, "play");
    skip.gameObject().addComponent<game::SkipCutscne>();
    bindClick(skip, screen, "enableLoading");
    makeNavigable(controls, &skip);
}

}  // namespace

void buildIntroScene(engine::Engine& e) {
    ensureServices(e);
    GameObject& level = buildScenery(e, "StoryMode/Level0", kGreenSky);
    addEnvironment(e, "Environment/GreenEnv");
    const std::vector<glm::vec3> route = routeOf(level);
    const glm::vec3 first = route.front();
    const glm::vec3 middle = route[route.size() / 2];
    const glm::vec3 last = route.back();

    GameObject& intro = e.createObject("Intro");
    const float fourth = static_cast<float>(game::Cutscene1::kSeconds) / 4.0f;
    cutInto(e, intro,
            {{"Shot1",
              {{-40, 6, -420}, {-25, 10, -250}, {-15, 16, -60}},
              {0, 6, 300},
              fourth,
              "PROPWASH",
              "ARCADE FLIGHT"},
             {"Shot2",
              {{30, 30, 200}, first + glm::vec3(60, 25, -260), first + glm::vec3(40, 15, -120)},
              first,
              fourth,
              "FLY THROUGH THE RINGS",
              "FROM THE RUNWAY TO THE FINISH GATE"},
             {"Shot3",
              {middle + glm::vec3(-260, 70, -300), middle + glm::vec3(-160, 50, -120)},
              middle,
              fourth,
              "WATCH YOUR FUEL",
              "BOOST, RACE AND BEAT THE CLOCK"},
             {"Shot4",
              {last + glm::vec3(300, 220, -500), last + glm::vec3(120, 90, -220)},
              last,
              fourth,
              "READY FOR TAKE-OFF",
              ""}},
            nullptr);
    intro.addComponent<game::Cutscene1>();
    skipToTheLevel(e);
}

void buildIntroVideoScene(engine::Engine& e) {
    ensureServices(e);
    const int index = game::my_SaveData::Instance().CurrentLevel;
    const bool desert = index == 1;
    GameObject& level = buildScenery(e, desert ? "StoryMode/Level1" : "StoryMode/Level0",
                                     desert ? kDesertSky : kGreenSky);
    addEnvironment(e, desert ? "Environment/DesEnv" : "Environment/GreenEnv");
    const std::vector<glm::vec3> route = routeOf(level);
    const glm::vec3 first = route.front();
    const glm::vec3 last = route.back();

    // The title card shown when a clip ends.
    GameObject& titles = makeCanvas(e, "IntroTitle", 40);
    GameObject& card = loading::backdrop(e, titles, "Card");
    engine::Text& cardText = loading::status(e, card, "Level", {0, 40}, "", 90);
    cardText.color = colors::kAmber;
    card.setActive(false);

    GameObject& root = e.createObject("IntroVideo");
    auto& choice = root.addComponent<game::VidCutscene>();
    struct ClipText {
        const char* name;
        const char* level;
        const char* title;
        const char* objective;
    };
    const ClipText clips[] = {
        {"Level1Clip", "LEVEL 1", "VALLEY HOP", "TAKE OFF, FLY THROUGH THE TWO RINGS"},
        {"Level2Clip", "LEVEL 2", "DUNE CROSSING", "DELIVER THE CARGO PLANE ACROSS THE DUNES"},
    };
    for (int i = 0; i < 2; ++i) {
        GameObject& clip = e.createObject(clips[i].name, &root);
        auto& player = clip.addComponent<engine::VideoPlayer>();
        player.clip = clips[i].name;
        player.length = kClipSeconds;
        player.playOnAwake = false;
        const float third = kClipSeconds / 3.0f;
        cutInto(e, clip,
                {{"Shot1",
                  {{-35, 5, -400}, {-20, 9, -150}},
                  {0, 5, 300},
                  third,
                  clips[i].level,
                  clips[i].title},
                 {"Shot2",
                  {first + glm::vec3(80, 30, -300), first + glm::vec3(40, 20, -110)},
                  first,
                  third,
                  clips[i].title,
                  clips[i].objective},
                 {"Shot3",
                  {last + glm::vec3(260, 200, -460), last + glm::vec3(100, 80, -200)},
                  last,
                  third,
                  "GOOD LUCK, PILOT",
                  ""}},
                &player);
        auto& control = clip.addComponent<game::videocontrol>();
        control.titleImage = card;
        clip.setActive(false);
        (i == 0 ? choice.lvl1CS : choice.lvl2CS) = clip;
        if (i == index) cardText.text = std::string(clips[i].level) + "  -  " + clips[i].title;
    }
    skipToTheLevel(e);
}

GameObject& buildMenuBackdrop(engine::Engine& e, float subject) {
    // Two looks of the same airport: the first level's green valley (standing for the
    // component's city: the city's dressing takes seconds to spread, too long for a menu that
    // loads on every return) and the snow level's white mountains. Both levels flatten the
    // ground under the airport alike; only one look is shown at a time.
    GameObject& root = e.createObject("MenuBackdrop");
    GameObject& city = e.createObject("GreenValley", &root);
    buildScenery(e, "StoryMode/Level0", kGreenSky).setParent(&city);
    addEnvironment(e, "Environment/GreenEnv").setParent(&city);
    GameObject& snow = e.createObject("SnowValley", &root);
    GameObject& mountains = e.instantiate("StoryMode/Level3");
    mountains.setParent(&snow);
    mountains.setActive(true);
    addEnvironment(e, "Environment/SnowEnv").setParent(&snow);
    // The airport's own builder fills a level controller's airport fields; this one is only
    // read for them.
    game::gameManager airportFields;
    buildAirport(e, airportFields);
    if (GameObject* airport = airportFields.desertAirport.get()) airport->setActive(true);

    // On the apron, before the terminal's glass front (the runway lies west, the tower south).
    GameObject& stand = e.createObject("Stand", &root);
    stand.transform().setPosition(kMenuStand);

    // Each shot drifts slowly round the stand, as far as the subject needs, looking a little
    // above the turntable: one from the runway with the terminal behind, one from the north with
    // the tower, one from above the taxiway, and a slow pull back in the snow.
    const float d = std::max(subject, 4.0f) * 0.95f + 3.0f;
    const glm::vec3 aim = kMenuStand + glm::vec3(0.0f, std::max(subject, 4.0f) * 0.18f, 0.0f);
    auto at = [d](float x, float y, float z) { return kMenuStand + glm::vec3(x, y, z) * d; };
    const Shot shots[] = {
        {"Shot1", {at(-1.45f, 0.3f, -0.75f), at(-1.2f, 0.26f, -0.3f)}, aim, 8.0f, "", ""},
        {"Shot2", {at(0.45f, 0.22f, 1.45f), at(-0.25f, 0.2f, 1.3f)}, aim, 6.0f, "", ""},
        {"Shot3", {at(-1.05f, 0.5f, -1.1f), at(-1.3f, 0.42f, -0.6f)}, aim, 6.0f, "", ""},
        {"Shot4", {at(-1.0f, 0.25f, 0.8f), at(-1.5f, 0.4f, 1.05f)}, aim, 8.0f, "", ""},
    };
    auto& backdrop = root.addComponent<game::MenuCutscene>();
    engine::Handle<GameObject>* fields[] = {&backdrop.cutscene1, &backdrop.cutscene2,
                                            &backdrop.cutscene3, &backdrop.cutscene4};
    float* durations[] = {&backdrop.cutsceneDur1, &backdrop.cutsceneDur2, &backdrop.cutsceneDur3,
                          &backdrop.cutsceneDur4};
    for (int i = 0; i < 4; ++i) {
        GameObject& shot = e.createObject(shots[i].name, &root);
        GameObject& camera =
            filmCamera(e, &shot, "Camera", shots[i].path, shots[i].lookAt, shots[i].seconds);
        // The valley's far hills are enough behind a parked plane; the menu draws no further.
        camera.getComponent<engine::Camera>()->farClipPlane = kMenuFarClip;
        shot.setActive(false);
        *fields[i] = shot;
        *durations[i] = shots[i].seconds;
    }
    backdrop.cityEnv = city;
    backdrop.snowEnv = snow;
    backdrop.airportMaterial = airportFields.airportMaterial;
    backdrop.greenAirportTex = airportFields.greenAirportTex;
    backdrop.snowAirportTex = airportFields.snowAirportTex;
    return stand;
}

}  // namespace content
