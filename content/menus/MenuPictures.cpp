/*
 * Draws the menus' pictures from tinted shapes placed as fractions of a box, so that a picture
 * follows its box to another size. Each draw function stacks its parts from back to front through
 * one helper. pictureSwitch makes a holder with one child for each name in a list and passes the
 * child's index to the draw function, so the name lists, the colour and coin tables and the flag
 * cases must keep the same order. The sprite name on the holder's own invisible image then says
 * which child is wanted.
 */
#include "content/menus/MenuPictures.h"

#include <array>

#include "content/gameplay/HudStyle.h"
#include "content/menus/SpriteArt.h"
#include "engine/ui/RectTransform.h"

namespace content::menus {

using engine::GameObject;

namespace {

// A part of a picture: `sprite` in `color`, centred at `centre` and `size` big, both in
// fractions of the picture (0,0 bottom left), turned by `degrees`.
engine::Image& part(engine::Engine& e, GameObject& box, const std::string& name,
                    const std::string& sprite, glm::vec4 color, glm::vec2 centre, glm::vec2 size,
                    float degrees = 0.0f) {
    // Parts are drawn in the order they are created, later ones on top, so the order of the calls
    // in the draw functions is part of the picture.
    GameObject& go = e.createObject(name, &box);
    auto& rt = go.addComponent<engine::RectTransform>();
    // The anchors alone give the rectangle: centre (0.5, 0.62) with size (0.8, 0.6) runs from
    // (0.1, 0.32) to (0.9, 0.92). With a zero sizeDelta nothing is added in fixed units, so the
    // part scales with the box.
    rt.anchorMin = centre - size * 0.5f;
    rt.anchorMax = centre + size * 0.5f;
    rt.sizeDelta = {0, 0};
    if (degrees != 0.0f) go.transform().setLocalEulerAngles({0, 0, degrees});
    auto& image = go.addComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    // Pictures also lie on top of buttons, and a part must not take the click meant for what is
    // under it.
    image.raycastTarget = false;
    return image;
}

// Takes channels from 0 to 255 and gives an opaque colour in the range 0 to 1.
glm::vec4 rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

// The colours that tell one pilot from another; the shapes are the same for all. The table below
// fills the fields by position, so their order matters.
struct PilotLook {
    glm::vec4 sky, skin, helmet, scarf, jacket;
};

// Built once, on the first call. The array is sized by kPilots, so raising that count without
// adding a row leaves a look whose colours are all zero, which is fully transparent.
const std::array<PilotLook, kPilots>& pilotLooks() {
    static const std::array<PilotLook, kPilots> looks = {{
        {rgb(72, 132, 196), rgb(241, 200, 165), rgb(120, 72, 40), rgb(240, 240, 236),
         rgb(92, 64, 44)},
        {rgb(230, 140, 70), rgb(198, 140, 100), rgb(40, 44, 52), rgb(214, 50, 44), rgb(60, 70, 84)},
        {rgb(60, 160, 120), rgb(140, 92, 60), rgb(236, 236, 236), rgb(250, 196, 40),
         rgb(40, 90, 150)},
        {rgb(150, 90, 180), rgb(96, 62, 44), rgb(200, 46, 46), rgb(245, 245, 240),
         rgb(110, 40, 40)},
        {rgb(220, 90, 110), rgb(250, 214, 186), rgb(100, 112, 60), rgb(255, 140, 30),
         rgb(80, 90, 50)},
        {rgb(40, 110, 170), rgb(222, 172, 128), rgb(40, 90, 170), rgb(40, 190, 190),
         rgb(30, 50, 90)},
    }};
    return looks;
}

}  // namespace

// The number in a name is the index that drawPilot gets, as pictureSwitch passes the position in
// this list.
std::vector<std::string> pilotNames() {
    std::vector<std::string> out;
    for (int i = 0; i < kPilots; ++i) out.push_back("pilot" + std::to_string(i));
    return out;
}

// The position in this list picks the case in drawFlag, so a higher kFlags needs a new case there
// and a greeting below.
std::vector<std::string> flagNames() {
    std::vector<std::string> out;
    for (int i = 0; i < kFlags; ++i) out.push_back("flag" + std::to_string(i));
    return out;
}

// One greeting for each flag, in the order of the cases in drawFlag: index 3 is "Konnichiwa!" and
// case 3 is Japan. The list is static, so the reference stays valid.
const std::vector<std::string>& greetingTexts() {
    static const std::vector<std::string> greetings = {
        "Bonjour !", "Hallo!", "Ciao!", "Konnichiwa!", "Dia duit!", "Hoi!", "Pryvit!", "Hej!"};
    return greetings;
}

// Entry 0 is the first day. drawDayPrize compares these exact strings, so a name changed here must
// be changed there too.
std::vector<std::string> dayPrizeNames() {
    return {"prize_coins_small", "prize_jet",  "prize_coins", "prize_cargo",
            "prize_coins_big",   "prize_heli", "prize_all"};
}

// The ten here matches the length of the coin table in drawCard and the ten numbers the lottery
// strip repeats.
std::vector<std::string> cardNames() {
    std::vector<std::string> out;
    for (int i = 0; i < 10; ++i) out.push_back("card" + std::to_string(i));
    return out;
}

// An index past the end wraps round: 7 gives the look of pilot 1. The helmet goes in before the
// smaller face, so a rim of it stays visible, 0.05 at the sides and 0.12 on top.
void drawPilot(engine::Engine& e, GameObject& box, int index) {
    const PilotLook& l = pilotLooks()[static_cast<std::size_t>(index) % kPilots];
    part(e, box, "Sky", "circle", l.sky, {0.5f, 0.5f}, {1.0f, 1.0f});
    part(e, box, "Glow", "glow", {1, 1, 1, 0.35f}, {0.5f, 0.62f}, {0.8f, 0.6f});
    part(e, box, "Jacket", "panel", l.jacket, {0.5f, 0.1f}, {0.72f, 0.34f});
    // Scaling the colour by 0.8 darkens the jacket but also takes the alpha to 0.8; the added 0.2
    // makes it opaque again.
    part(e, box, "Collar", "panel", l.jacket * 0.8f + glm::vec4(0, 0, 0, 0.2f), {0.5f, 0.22f},
         {0.44f, 0.12f});
    part(e, box, "Scarf", "bar", l.scarf, {0.5f, 0.27f}, {0.38f, 0.1f});
    part(e, box, "ScarfEnd", "bar", l.scarf, {0.62f, 0.2f}, {0.08f, 0.2f}, 20.0f);
    part(e, box, "Helmet", "circle", l.helmet, {0.5f, 0.57f}, {0.5f, 0.52f});
    part(e, box, "Face", "circle", l.skin, {0.5f, 0.5f}, {0.4f, 0.42f});
    part(e, box, "EarLeft", "circle", l.helmet, {0.29f, 0.5f}, {0.1f, 0.16f});
    part(e, box, "EarRight", "circle", l.helmet, {0.71f, 0.5f}, {0.1f, 0.16f});
    part(e, box, "Strap", "bar", rgb(40, 30, 24), {0.5f, 0.62f}, {0.52f, 0.06f});
    // The goggles stand at x 0.4 and 0.6, each 0.17 wide, which leaves 0.03 between them. The lens
    // is smaller and drawn second, so the goggle shows as a frame round it.
    for (float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "Left" : "Right";
        part(e, box, "Goggle" + which, "circle", rgb(60, 50, 40), {0.5f + side * 0.1f, 0.62f},
             {0.17f, 0.15f});
        part(e, box, "Lens" + which, "circle", rgb(150, 210, 240), {0.5f + side * 0.1f, 0.62f},
             {0.12f, 0.105f});
    }
    part(e, box, "Smile", "bar", rgb(120, 50, 40), {0.5f, 0.4f}, {0.12f, 0.03f});
}

// The dark field fills the whole box and the colours stop short of its border, so it remains as a
// thin frame. The first upright band, for example, runs from x 0.017 to 0.337 and from y 0.03 to
// 0.97.
void drawFlag(engine::Engine& e, GameObject& box, int index) {
    part(e, box, "Edge", "", rgb(20, 24, 30), {0.5f, 0.5f}, {1.0f, 1.0f});
    auto vertical = [&](glm::vec4 a, glm::vec4 b, glm::vec4 c) {
        part(e, box, "Band0", "", a, {1.0f / 6.0f + 0.01f, 0.5f}, {0.32f, 0.94f});
        part(e, box, "Band1", "", b, {0.5f, 0.5f}, {0.34f, 0.94f});
        part(e, box, "Band2", "", c, {5.0f / 6.0f - 0.01f, 0.5f}, {0.32f, 0.94f});
    };
    auto horizontal = [&](glm::vec4 top, glm::vec4 middle, glm::vec4 bottom) {
        part(e, box, "Band0", "", top, {0.5f, 5.0f / 6.0f - 0.01f}, {0.96f, 0.31f});
        part(e, box, "Band1", "", middle, {0.5f, 0.5f}, {0.96f, 0.32f});
        part(e, box, "Band2", "", bottom, {0.5f, 1.0f / 6.0f + 0.01f}, {0.96f, 0.31f});
    };
    // There is no wrapping here as there is for the pilots: 7 and any index outside 0 to 6 draw
    // the last flag.
    switch (index) {
        case 0:  // France
            vertical(rgb(0, 85, 164), rgb(255, 255, 255), rgb(239, 65, 53));
            break;
        case 1:  // Germany
            horizontal(rgb(20, 20, 20), rgb(221, 0, 0), rgb(255, 206, 0));
            break;
        case 2:  // Italy
            vertical(rgb(0, 146, 70), rgb(255, 255, 255), rgb(206, 43, 55));
            break;
        case 3:  // Japan
            part(e, box, "Field", "", rgb(255, 255, 255), {0.5f, 0.5f}, {0.96f, 0.94f});
            // The disc is round only in a box one and a half times as wide as it is high: 0.36 of
            // 3 and 0.54 of 2 are both 1.08.
            part(e, box, "Sun", "circle", rgb(188, 0, 45), {0.5f, 0.5f}, {0.36f, 0.54f});
            break;
        case 4:  // Ireland
            vertical(rgb(22, 155, 98), rgb(255, 255, 255), rgb(255, 136, 62));
            break;
        case 5:  // the Netherlands
            horizontal(rgb(174, 28, 40), rgb(255, 255, 255), rgb(33, 70, 139));
            break;
        case 6:  // Ukraine
            part(e, box, "Band0", "", rgb(0, 87, 183), {0.5f, 0.74f}, {0.96f, 0.46f});
            part(e, box, "Band1", "", rgb(255, 215, 0), {0.5f, 0.26f}, {0.96f, 0.46f});
            break;
        default:  // Sweden
            part(e, box, "Field", "", rgb(0, 106, 167), {0.5f, 0.5f}, {0.96f, 0.94f});
            // The upright arm is left of the middle. In a 3 to 2 box the two arms come out almost
            // equally thick, 0.39 against 0.38.
            part(e, box, "CrossUp", "", rgb(254, 204, 0), {0.38f, 0.5f}, {0.13f, 0.94f});
            part(e, box, "CrossAcross", "", rgb(254, 204, 0), {0.5f, 0.5f}, {0.96f, 0.19f});
            break;
    }
}

// A name that matches none of the tests ends up as a golden plane, so a misspelt prize still draws
// something.
void drawDayPrize(engine::Engine& e, GameObject& box, const std::string& name) {
    namespace colors = hud::colors;
    if (name.starts_with("prize_coins")) {
        const int coins = name == "prize_coins_small" ? 1 : (name == "prize_coins" ? 2 : 3);
        for (int i = 0; i < coins; ++i) {
            // Spreads the coins evenly about the middle: one at 0.5, two at 0.39 and 0.61, three
            // at 0.28, 0.5 and 0.72. Each is 0.56 wide, so three just fill the box from 0 to 1,
            // and the second is raised by 0.08 to stand out from its neighbours.
            const float x = 0.5f + (static_cast<float>(i) - (coins - 1) * 0.5f) * 0.22f;
            part(e, box, "Coin" + std::to_string(i), "coin", colors::kGold,
                 {x, 0.45f + 0.08f * static_cast<float>(i % 2)}, {0.56f, 0.56f});
        }
        return;
    }
    // Gold here serves only names without a colour of their own; the star below does not use
    // `body`.
    const glm::vec4 body = name == "prize_jet"     ? rgb(120, 230, 160)
                           : name == "prize_cargo" ? rgb(200, 200, 190)
                           : name == "prize_heli"  ? rgb(240, 180, 60)
                                                   : colors::kGold;
    if (name == "prize_all") {
        part(e, box, "Star", "star", colors::kGold, {0.5f, 0.5f}, {0.9f, 0.9f});
        part(e, box, "Glow", "glow", {1.0f, 0.9f, 0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f, 1.0f});
        return;
    }
    if (name == "prize_heli") {
        part(e, box, "Tail", "bar", body, {0.5f, 0.28f}, {0.09f, 0.42f});
        part(e, box, "TailRotor", "bar", rgb(60, 60, 60), {0.5f, 0.08f}, {0.26f, 0.05f});
        part(e, box, "Cabin", "circle", body, {0.5f, 0.6f}, {0.4f, 0.44f});
        part(e, box, "Glass", "circle", rgb(150, 210, 240), {0.5f, 0.68f}, {0.22f, 0.2f});
        // Two bars crossed about the cabin's centre make the four blades. They come last so that
        // they lie over the cabin and its glass.
        part(e, box, "Rotor", "bar", rgb(60, 60, 60), {0.5f, 0.6f}, {0.95f, 0.06f}, 30.0f);
        part(e, box, "Rotor2", "bar", rgb(60, 60, 60), {0.5f, 0.6f}, {0.95f, 0.06f}, -30.0f);
        return;
    }
    // A plane seen from above, nose up.
    const bool cargo = name == "prize_cargo";
    // The cargo plane has one broad straight wing. The other plane has two thinner bars, tilted 8
    // degrees each way about the same centre, which fan out towards the tips.
    part(e, box, "Wings", "bar", body, {0.5f, 0.56f}, {0.96f, cargo ? 0.16f : 0.12f},
         cargo ? 0.0f : -8.0f);
    if (!cargo) part(e, box, "Wings2", "bar", body, {0.5f, 0.56f}, {0.96f, 0.12f}, 8.0f);
    part(e, box, "Fuselage", "bar", body, {0.5f, 0.5f}, {cargo ? 0.18f : 0.13f, 0.9f});
    part(e, box, "Tailplane", "bar", body, {0.5f, 0.12f}, {0.4f, 0.08f});
    part(e, box, "Canopy", "circle", rgb(150, 210, 240), {0.5f, 0.78f}, {0.08f, 0.12f});
}

// Shows what a card is worth; the amounts are only drawn here. The card number wraps at ten, so
// card 12 would look like card 2.
void drawCard(engine::Engine& e, GameObject& box, int card) {
    namespace colors = hud::colors;
    // Ordered by card number and not by value, so that high and low amounts are mixed along the
    // strip.
    static constexpr int kCoins[] = {1000, 50, 2500, 100, 5000, 250, 10000, 500, 750, 25000};
    const int coins = kCoins[static_cast<std::size_t>(card) % 10];
    // Tested from the highest limit down, so the first match wins: 10000 and 25000 are red, 2500
    // and 5000 orange, 500 to 1000 teal and the rest blue.
    const glm::vec4 tint = coins >= 10000  ? rgb(196, 60, 60)
                           : coins >= 2500 ? rgb(214, 140, 30)
                           : coins >= 500  ? rgb(40, 140, 130)
                                           : rgb(50, 90, 160);
    part(e, box, "Face", "panel", tint, {0.5f, 0.5f}, {1.0f, 1.0f});
    part(e, box, "Shine", "glow", {1, 1, 1, 0.25f}, {0.5f, 0.75f}, {0.9f, 0.5f});
    part(e, box, "Coin", "coin", colors::kGold, {0.5f, 0.64f}, {0.5f, 0.42f});
    GameObject& amount = e.createObject("Amount", &box);
    auto& rt = amount.addComponent<engine::RectTransform>();
    // The band for the amount ends at 0.36, below the coin, which starts at 0.43. The band scales
    // with the box but the font size does not, so a much smaller card would need a smaller font.
    rt.anchorMin = {0.04f, 0.14f};
    rt.anchorMax = {0.96f, 0.36f};
    rt.sizeDelta = {0, 0};
    auto& text = amount.addComponent<engine::Text>();
    text.text = std::to_string(coins);
    text.fontSize = 48;
    text.bold = true;
    text.color = colors::kText;
}

engine::Image& pictureSwitch(engine::Engine& e, GameObject& parent, const std::string& name,
                             glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                             const std::vector<std::string>& names,
                             void (*draw)(engine::Engine&, GameObject&, int)) {
    GameObject& holder = e.createObject(name, &parent);
    auto& rt = holder.addComponent<engine::RectTransform>();
    rt.anchorAt(anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    auto& image = holder.addComponent<engine::Image>();
    // The image must exist all the same, because its sprite name is the selector that the caller
    // sets.
    image.color.a = 0.0f;  // the parts are the picture
    image.raycastTarget = false;
    image.sprite = names.empty() ? "" : names.front();
    // Every picture is built now, ten children for the ten cards, and each child has the sprite
    // name that selects it.
    for (std::size_t i = 0; i < names.size(); ++i) {
        GameObject& art = e.createObject(names[i], &holder);
        art.addComponent<engine::RectTransform>().stretch();
        draw(e, art, static_cast<int>(i));
    }
    holder.addComponent<SpriteArt>();
    return image;
}

engine::Image& dayPrizeSwitch(engine::Engine& e, GameObject& parent, const std::string& name,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return pictureSwitch(e, parent, name, anchor, position, size, dayPrizeNames(),
                         [](engine::Engine& en, GameObject& box, int i) {
                             // `draw` is a plain function pointer, so this lambda cannot capture
                             // the list and fetches the names again to turn the index into a name.
                             drawDayPrize(en, box, dayPrizeNames()[static_cast<std::size_t>(i)]);
                         });
}

}  // namespace content::menus
