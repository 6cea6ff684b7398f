/*
 * Checks the rank table, the pilot card with the menu's badge, and the profile panel, each on
 * objects built by hand instead of a loaded scene. A choice made on the card goes into the
 * engine's store, and the badge and a reopened card are then expected to show it. PilotCard tests
 * write their saved values before build() and run a frame before checking. The rank and profile
 * tests stand apart from that fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AnalyticsJournal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/menus/Avatar.h"
#include "game/menus/Profile.h"
#include "game/menus/mainmenu.h"
#include "game/services/events_manager.h"

using namespace engine;
using game::Avatar;
using game::mainmenu;
using game::Profile;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// In modes 0 and 1 a rank spans five levels after the first step: 0 to 5 is RANK 01, 6 to 10 is
// RANK 02, 11 to 15 is RANK 03, 16 to 20 is RANK 04, and 21 upwards is RANK 05. The other modes
// tried give RANK 05 whatever the count, even -4, so the mode is decided before the count. A
// negative count in mode 0 gives no rank.
TEST(Rank, TheTableAtItsBoundaries) {
    struct Case {
        int mode, levels;
        const char* rank;  // nullptr: unchanged
    };
    for (const Case& c : {Case{0, 0, "RANK 01"},
                          {0, 5, "RANK 01"},
                          {0, 6, "RANK 02"},
                          {1, 10, "RANK 02"},
                          {0, 11, "RANK 03"},
                          {0, 15, "RANK 03"},
                          {1, 16, "RANK 04"},
                          {0, 20, "RANK 04"},
                          {0, 21, "RANK 05"},
                          {0, 400, "RANK 05"},
                          {2, 0, "RANK 05"},
                          {-1, 3, "RANK 05"},
                          {2, -4, "RANK 05"},
                          {0, -1, nullptr}}) {
        const auto rank = Avatar::rankFor(c.mode, c.levels);
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.levels));
        if (c.rank)
            EXPECT_EQ(rank, std::string(c.rank));
        else
            EXPECT_FALSE(rank);
    }
}

// The pilot card and the menu's badge, as the menu scene has them: four pictures with their
// ticks, four flags (buttons) with their greetings.
class PilotCard : public ::testing::Test {
  protected:
    Engine engine;
    // Both point into objects the engine owns, and a second build() replaces them.
    Avatar* card = nullptr;
    mainmenu* badge = nullptr;

    void build() {
        Engine::Batch batch(engine);
        // The manager hangs outside the canvas, so it survives when a test destroys the canvas and
        // builds again on the same engine.
        if (!game::events_manager::instance)
            engine.createObject("events_manager").addComponent<game::events_manager>();
        GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>().stretch();
        GameObject& b = engine.createObject("Badge", &canvas);
        badge = &b.addComponent<mainmenu>();
        badge->CharctImg = engine.createObject("Picture", &b).addComponent<Image>();
        badge->flagimage = engine.createObject("Flag", &b).addComponent<Image>();
        badge->nameText = engine.createObject("Name", &b).addComponent<Text>();
        GameObject& c = engine.createObject("PilotCard", &canvas);
        c.addComponent<RectTransform>();
        card = &c.addComponent<Avatar>();
        // The one link between the two that is set here: the badge knows the card's object, while
        // the card is given no reference to the badge.
        badge->AwatarSelect = c;
        card->InputField = engine.createObject("NameField", &c).addComponent<InputField>();
        card->ContinueBtn = engine.createObject("Continue", &c);
        card->ContinueBtn->setActive(false);
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i);
            // Card and badge get the same sprite names in the same order, so one stored number
            // picks the same picture on both. The flags below follow the same rule.
            card->charctersImg.push_back("pilot" + n);
            badge->charctersImg.push_back("pilot" + n);
            card->flagsprit.push_back("flag" + n);
            badge->flagimages.push_back("flag" + n);
            card->tickcharct.emplace_back(engine.createObject("Tick" + n, &c));
            GameObject& flag = engine.createObject("FlagButton" + n, &c);
            // The flags stand 100 apart, and the tick further down starts off centre at (5, 5), so
            // a tick that changes parent without being moved to the middle is noticed.
            flag.addComponent<RectTransform>().anchoredPosition = {100.0f * i, 0};
            card->flagimages.emplace_back(flag.addComponent<Button>());
            card->greetings.emplace_back(
                engine.createObject("Greeting" + n, &c).addComponent<Image>());
        }
        GameObject& tick = engine.createObject("FlagTick", &c);
        tick.addComponent<RectTransform>().anchoredPosition = {5, 5};
        card->tickflag = tick;
        card->CharctImg = engine.createObject("CardPicture", &c).addComponent<Image>();
        card->flagimage = engine.createObject("CardFlag", &c).addComponent<Image>();
        card->slider = engine.createObject("Progress", &c).addComponent<Slider>();
        card->rank = engine.createObject("Rank", &c).addComponent<Text>();
    }
    std::string key(const char* k) { return engine.store().getString(k); }
    int number(const char* k) { return engine.store().getInt(k); }
};

TEST_F(PilotCard, AFirstVisitOpensTheCardWithItsDefaultsAndContinueClosesItForGood) {
    // 11 is the first count that earns RANK 03 in the table above.
    engine.store().setInt("LevelsUnlocked", 11);  // read, though nothing writes it yet
    build();
    engine.frame(kFrame);
    EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_EQ(card->InputField->text(), "Arlo Kestrin");
    EXPECT_EQ(card->rank->text, "RANK 03");
    EXPECT_FLOAT_EQ(card->slider->value(), 0.0f);

    // Typing appends to the default, which gives "Arlo Kestrin Jr".
    card->InputField->type(" Jr");
    // Nothing in build() ties the field to CheckState(), so the test calls it itself. The Continue
    // button was hidden until now.
    card->CheckState();
    EXPECT_TRUE(card->ContinueBtn->activeSelf());
    card->GetCharct(2);
    card->GetFlag(3);
    engine.frame(kFrame);
    EXPECT_EQ(card->CharctImg->sprite, "pilot2");
    EXPECT_EQ(card->flagimage->sprite, "flag3");
    card->ContinueAvatar();
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_EQ(key("name"), "Arlo Kestrin Jr");
    EXPECT_EQ(number("open"), 1);
    EXPECT_EQ(number("avatar1"), 1);
    // No frame runs between ContinueAvatar() and these checks, so the call itself has to bring the
    // badge up to date.
    EXPECT_EQ(badge->nameText->text, "Arlo Kestrin Jr");
    EXPECT_EQ(badge->CharctImg->sprite, "pilot2");
    EXPECT_EQ(badge->flagimage->sprite, "flag3");
    bool profileEvent = false;
    // Looks for the one event among whatever else was logged, so events added elsewhere do not
    // break this test.
    for (const AnalyticsEvent& e : AnalyticsJournal::of(engine).events())
        profileEvent = profileEvent || e.name == "Player_Profile_Clicked";
    EXPECT_TRUE(profileEvent);

    // The next visit: the card stays closed.
    engine.destroy(*engine.find("Canvas"));
    // The old card goes with its canvas, but the store belongs to the engine and keeps the saved
    // keys, as it would between visits.
    engine.frame(kFrame);
    build();
    engine.frame(kFrame);
    EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_F(PilotCard, AFlagMovesTheTickAndShowsItsGreetingAndTheCardRestoresBoth) {
    build();
    engine.frame(kFrame);
    card->GetFlag(3);
    // There is a single flag tick, which is moved under the chosen flag. The pictures instead have
    // one tick each, switched on and off.
    EXPECT_EQ(card->tickflag->parent(), &card->flagimages[3]->gameObject());
    EXPECT_EQ(card->tickflag->getComponent<RectTransform>()->anchoredPosition, glm::vec2(0.0f));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(card->greetings[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i == 3);
    // The flag and its greeting are saved under separate keys with the same number.
    EXPECT_EQ(number("flag"), 3);
    EXPECT_EQ(number("greetings"), 3);
    card->GetCharct(1);
    card->ContinueAvatar();

    // Reopened later it restores the picture's tick, the flag's tick and the greeting.
    engine.store().setInt("flag", 2);
    // The save is changed from 3 to 2 behind the closed card, so a card that merely kept its old
    // look would fail the checks below.
    engine.store().setInt("greetings", 2);
    // No frame follows, so the restoring has to happen while the object is being activated.
    card->gameObject().setActive(true);
    EXPECT_EQ(card->tickflag->parent(), &card->flagimages[2]->gameObject());
    EXPECT_TRUE(card->greetings[2]->gameObject().activeSelf());
    EXPECT_FALSE(card->greetings[3]->gameObject().activeSelf());
    EXPECT_TRUE(card->tickcharct[1]->activeSelf());
    EXPECT_FALSE(card->tickcharct[0]->activeSelf());
}

TEST_F(PilotCard, AStoredPictureNumberPastTheListKeepsThePictureAndSaysSo) {
    // The lists hold four pictures, so the valid numbers are 0 to 3.
    engine.store().setInt("avatar", 9);
    build();
    engine.frame(kFrame);
    // A second frame, so that a warning repeated on every frame would push the count below past 1.
    engine.frame(kFrame);
    EXPECT_EQ(card->CharctImg->sprite, "");
    int warnings = 0;
    for (const LogLine& l : engine.log().lines())
        warnings +=
            l.level == LogLevel::Warning && l.text.find("\"avatar\" 9") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(ProfilePanel, TheChosenAvatarShowsAloneAndGlowsOnItsSelector) {
    Engine engine;
    engine.store().setInt("setavater", 2);
    engine.store().setString("username", "Maverick");
    Profile* profile = nullptr;
    {
        Engine::Batch batch(engine);
        GameObject& panel = engine.createObject("Profile");
        profile = &panel.addComponent<Profile>();
        // Each selector holds a plain and a glowing image, of which one shows at a time. The
        // display images are separate and sit directly on the panel.
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i);
            GameObject& selector = engine.createObject("Select" + n, &panel);
            profile->SelectAvatarImage.emplace_back(
                engine.createObject("Plain", &selector).addComponent<Image>());
            profile->SelectedGlowAvatarImage.emplace_back(
                engine.createObject("Glow", &selector).addComponent<Image>());
            profile->DisplayAvatarImage.emplace_back(
                engine.createObject("Display" + n, &panel).addComponent<Image>());
        }
        profile->DisplayText = engine.createObject("Name", &panel).addComponent<Text>();
        GameObject& field = engine.createObject("NameField", &panel);
        field.addComponent<InputField>();
        profile->userName = field;
    }
    engine.frame(kFrame);
    // Writes one digit per image in list order, 1 for shown. With avatar 2 saved, the glow list
    // reads "0010" and the plain list its opposite, "1101".
    auto shown = [](const std::vector<Profile::ImageRef>& list) {
        std::string out;
        for (const auto& i : list) out += i->gameObject().activeSelf() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(shown(profile->DisplayAvatarImage), "0010");
    EXPECT_EQ(shown(profile->SelectedGlowAvatarImage), "0010");
    EXPECT_EQ(shown(profile->SelectAvatarImage), "1101");
    EXPECT_EQ(profile->DisplayText->text, "Maverick");
    // Selecting only moves the glow. The display image and the saved name wait for
    // ChooseBtn_pressed(), which takes over both together.
    profile->SelectAvater(0);
    EXPECT_EQ(shown(profile->SelectedGlowAvatarImage), "1000");
    EXPECT_EQ(shown(profile->DisplayAvatarImage), "0010");  // until it is chosen
    profile->userName->getComponent<InputField>()->setText("Goose");
    profile->ChooseBtn_pressed();
    EXPECT_EQ(engine.store().getString("username"), "Goose");
    EXPECT_EQ(engine.store().getInt("openusername_Panel"), 1);
    EXPECT_EQ(shown(profile->DisplayAvatarImage), "1000");
    EXPECT_EQ(profile->DisplayText->text, "Goose");
}

}  // namespace
