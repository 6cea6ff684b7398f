/*
 * Builds the pilot badge on the menu and two modal screens, the pilot card and the profile, and
 * connects them to the game components that run them. Each builder creates its widgets and stores
 * them in game::mainmenu, game::Avatar or game::Profile; clicks come back as calls on the card or
 * the profile, often with a picture or flag index. The lists must therefore be filled in index
 * order. The lambdas hold handles, so a click does nothing once its component is gone.
 */
#include "content/Wiring.h"
#include "content/menus/MenuPanels.h"
#include "content/menus/MenuPictures.h"
#include "content/menus/MenuStyle.h"
#include "content/menus/OneLineLabel.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/Avatar.h"
#include "game/menus/Profile.h"
#include "game/menus/mainmenu.h"

namespace content::menus {

using engine::GameObject;

namespace {

// Puts the icon in the middle of a button that has no caption beside it; a button without an
// "Icon" child is left as it is.
void centreIcon(engine::Button& b) {
    if (GameObject* icon = b.gameObject().findChild("Icon")) {
        auto* rt = icon->getComponent<engine::RectTransform>();
        rt->anchorAt(kCentre);
        rt->anchoredPosition = {0, 0};
    }
}

// A box of `size` at `at` inside `parent`, with a picture drawn into it.
GameObject& drawn(engine::Engine& e, GameObject& parent, const std::string& name, glm::vec2 anchor,
                  glm::vec2 at, glm::vec2 size, void (*draw)(engine::Engine&, GameObject&, int),
                  int index) {
    GameObject& box = e.createObject(name, &parent);
    auto& rt = box.addComponent<engine::RectTransform>();
    rt.anchorAt(anchor);
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    // Drawn only after the box has its size and place, so `draw` can rely on both.
    draw(e, box, index);
    return box;
}

// An invisible image holding a drawn picture: what the profile switches on and off.
engine::Image& pictureImage(engine::Engine& e, GameObject& parent, const std::string& name,
                            glm::vec2 at, glm::vec2 size, int pilot) {
    GameObject& box = drawn(e, parent, name, kCentre, at, size, drawPilot, pilot);
    auto& image = box.addComponent<engine::Image>();
    // Alpha zero hides only this image's own fill, while the picture is drawn by the box around
    // it. It takes no pointer either, so clicks reach the button behind.
    image.color.a = 0.0f;
    image.raycastTarget = false;
    return image;
}

// The badge at the menu's top left: the stored pilot's picture, name and flag; it opens the
// pilot card.
engine::Button& buildBadge(engine::Engine& e, MenuParts& parts, game::mainmenu& badge) {
    engine::Button& button = hud::button(e, *parts.menus, "PilotBadge", {0.0f, 1.0f}, {30, -30},
                                         {560, 130}, "", colors::kGlass);
    GameObject& go = button.gameObject();
    hud::image(e, go, "Ring", {0.0f, 0.5f}, {12, 0}, {116, 116}, "circle", colors::kAmber)
        .raycastTarget = false;
    badge.CharctImg =
        pictureSwitch(e, go, "Picture", {0.0f, 0.5f}, {17, 0}, {106, 106}, pilotNames(), drawPilot);
    // The same list that built the switch above, so a name looked up here has a picture of that
    // name there. The flag pair below follows the same rule.
    badge.charctersImg = pilotNames();
    hud::label(e, go, "Caption", {0.0f, 1.0f}, {150, -18}, {250, 34}, "PILOT", 24, true,
               colors::kMuted)
        .alignment = engine::TextAnchor::MiddleLeft;
    engine::Text& name =
        hud::label(e, go, "Name", {0.0f, 0.5f}, {150, -12}, {290, 56}, "", 36, true);
    name.alignment = engine::TextAnchor::MiddleLeft;
    // The label is 290 wide. A name of 24 capital A's counts as 20.4 ems, so it is drawn at size
    // 14; ten letters "a" count as 7.2 and keep the full 36. The upper limit is copied from the
    // label now, before lateUpdate() starts to change its size.
    auto& fit = name.gameObject().addComponent<OneLineLabel>();
    fit.label = name;
    fit.fontSize = name.fontSize;  // a long name is drawn smaller, not over the caption
    badge.nameText = name;
    badge.flagimage =
        pictureSwitch(e, go, "Flag", {1.0f, 0.5f}, {-24, 0}, {84, 56}, flagNames(), drawFlag);
    badge.flagimages = flagNames();
    return button;
}

void buildPilotCard(engine::Engine& e, MenuParts& parts, game::mainmenu& badge,
                    engine::Button& badgeButton) {
    GameObject& win =
        modal(e, *parts.canvas, "PilotCard", "PILOT CARD", {1560, 940}, colors::kAmber);
    GameObject& screen = *win.parent();
    auto& card = screen.addComponent<game::Avatar>();
    // The menu component gets the dimmed screen, not the window, because the screen is what is
    // switched on and off.
    badge.AwatarSelect = screen;
    setActiveOnClick(badgeButton, screen, true);

    // Left: the pilot as chosen.
    const float left = -470.0f;
    hud::image(e, win, "PictureRing", kCentre, {left, 170}, {280, 280}, "circle", colors::kAmber)
        .raycastTarget = false;
    card.CharctImg =
        pictureSwitch(e, win, "Picture", kCentre, {left, 170}, {260, 260}, pilotNames(), drawPilot);
    card.charctersImg = pilotNames();
    card.flagimage =
        pictureSwitch(e, win, "Flag", kCentre, {left + 150, 60}, {96, 64}, flagNames(), drawFlag);
    card.flagsprit = flagNames();
    sectionTitle(e, win, "NameCaption", kCentre, {left, -20}, 520, "PILOT NAME");
    engine::InputField& field =
        inputField(e, win, "NameField", kCentre, {left, -80}, {520, 80}, "Type your name");
    card.InputField = field;
    // Shared by the listeners below, which may still be called after the card has been destroyed.
    engine::Handle<game::Avatar> cardHandle(card);
    // Runs at every change of the text, so the card can check its state while the player types;
    // the new text itself is not passed on.
    field.onValueChanged.addListener([cardHandle](const std::string&) {
        if (game::Avatar* a = cardHandle.get()) a->CheckState();
    });
    card.rank = hud::label(e, win, "Rank", kCentre, {left, -175}, {520, 64}, "RANK 01", 48, true,
                           colors::kGold);
    sectionTitle(e, win, "ProgressCaption", kCentre, {left, -235}, 520, "PROGRESS");
    GameObject& bar = e.createObject("Progress", &win);
    auto& barRect = bar.addComponent<engine::RectTransform>();
    barRect.anchorAt(kCentre);
    barRect.anchoredPosition = {left, -280};
    barRect.sizeDelta = {520, 36};
    auto& progress = bar.addComponent<engine::Slider>();
    progress.interactable = false;
    // The bar only shows progress and is not interactable; white as the disabled colour keeps it
    // from being tinted for that.
    progress.disabledColor = glm::vec4(1.0f);
    card.slider = progress;

    // Right: the pictures and the flags to choose from.
    const float right = 250.0f;
    sectionTitle(e, win, "PicturesCaption", kCentre, {right, 300}, 900, "CHOOSE YOUR PICTURE");
    // The row is centred on `right` for six pictures: their centres run from -125 to 625 in steps
    // of 150, around 250. Another number of pictures needs a new starting offset.
    for (int i = 0; i < kPilots; ++i) {
        engine::Button& b = hud::button(e, win, "Picture" + std::to_string(i), kCentre,
                                        {right - 375.0f + 150.0f * static_cast<float>(i), 200},
                                        {134, 134}, "", colors::kGlassLight);
        drawn(e, b.gameObject(), "Art", kCentre, {0, 0}, {116, 116}, drawPilot, i);
        GameObject& tick = hud::image(e, b.gameObject(), "Tick", {1.0f, 1.0f}, {-14, -14}, {44, 44},
                                      "check", colors::kGo)
                               .gameObject();
        tick.getComponent<engine::Image>()->raycastTarget = false;
        tick.setActive(i == 0);
        // Added in picture order, so entry i is the tick of the picture that GetCharct(i) selects.
        card.tickcharct.emplace_back(tick);
        b.onClick.addListener([cardHandle, i] {
            if (game::Avatar* a = cardHandle.get()) {
                a->GetCharct(i);
                a->PlayClickSFX();
            }
        });
    }
    sectionTitle(e, win, "FlagsCaption", kCentre, {right, 90}, 900, "CHOOSE YOUR FLAG");
    for (int i = 0; i < kFlags; ++i) {
        // Rows of four, centred on `right` at x = -50, 150, 350 and 550. Flag 5 is in column 1 of
        // the second row, at 150, -110. There is no third row: from flag 8 on they would overlap
        // the second.
        const glm::vec2 at{right - 300.0f + 200.0f * static_cast<float>(i % 4),
                           i < 4 ? 0.0f : -110.0f};
        engine::Button& b = hud::button(e, win, "Flag" + std::to_string(i), kCentre, at, {150, 96},
                                        "", colors::kGlassLight);
        drawn(e, b.gameObject(), "Art", kCentre, {0, 0}, {120, 78}, drawFlag, i);
        card.flagimages.emplace_back(b);
        b.onClick.addListener([cardHandle, i] {
            if (game::Avatar* a = cardHandle.get()) {
                a->GetFlag(i);
                a->PlayClickSFX();
            }
        });
        // The greetings all lie in the same place and only the first starts active, so just one
        // may be active at a time. They are added in flag order, and greetingTexts() needs an
        // entry for each flag.
        engine::Image& greeting =
            hud::image(e, win, "Greeting" + std::to_string(i), kCentre, {right, -230}, {560, 90},
                       "panel", colors::kGlassLight);
        greeting.raycastTarget = false;
        hud::label(e, greeting.gameObject(), "Text", kCentre, {0, 0}, {540, 80},
                   greetingTexts()[static_cast<std::size_t>(i)], 48, true, colors::kGold);
        greeting.gameObject().setActive(i == 0);
        card.greetings.emplace_back(greeting);
    }
    // One tick serves all the flags, unlike the pictures with a tick each, and it starts on the
    // first. It needs the loop above to have added at least one flag.
    GameObject& tick = hud::image(e, card.flagimages.front()->gameObject(), "FlagTick",
                                  {1.0f, 1.0f}, {0, 0}, {40, 40}, "check", colors::kGo)
                           .gameObject();
    // Anchored to the flag's corner with this pivot, the 40-pixel tick reaches 30 pixels into the
    // button and 10 beyond it on both axes.
    tick.getComponent<engine::RectTransform>()->pivot = {0.75f, 0.75f};
    tick.getComponent<engine::Image>()->raycastTarget = false;
    card.tickflag = tick;

    engine::Button& next = hud::button(e, win, "ContinueButton", {0.5f, 0.0f}, {0, 70}, {460, 110},
                                       "CONTINUE", colors::kGo, "check");
    card.ContinueBtn = next.gameObject();
    bindClick(next, card, "PlayClickSFX");
    bindClick(next, card, "ContinueAvatar");
    engine::Button& close = closeButton(e, win);
    // Closing hides the screen without calling ContinueAvatar, which only the button above does.
    setActiveOnClick(close, screen, false);
    bindClick(close, card, "PlayCloseSFX");
    // Esc presses the close button, so it hides the card and plays the closing sound just as a
    // click does.
    backOnEscape(win, close);
}

void buildProfile(engine::Engine& e, MenuParts& parts, engine::Button& profileButton) {
    GameObject& win = modal(e, *parts.canvas, "Profile", "PROFILE", {1400, 820}, colors::kNeutral);
    GameObject& screen = *win.parent();
    auto& profile = screen.addComponent<game::Profile>();
    setActiveOnClick(profileButton, screen, true);
    engine::Handle<game::Profile> handle(profile);
    engine::Handle<GameObject> menus(*parts.menus);
    // A second listener beside the one that shows the screen: it hands the profile the menu it was
    // opened from.
    profileButton.onClick.addListener([handle, menus] {
        if (game::Profile* p = handle.get()) p->prev_panel(menus);
    });

    const float left = -380.0f;
    hud::image(e, win, "Ring", kCentre, {left, 110}, {300, 300}, "circle", colors::kNeutral)
        .raycastTarget = false;
    // One picture per pilot, stacked in the same place and added in index order, so the profile
    // can show one by its number.
    for (int i = 0; i < kPilots; ++i)
        profile.DisplayAvatarImage.emplace_back(
            pictureImage(e, win, "Display" + std::to_string(i), {left, 110}, {280, 280}, i));
    engine::Text& shownName = hud::label(e, win, "DisplayName", kCentre, {left, -100}, {560, 70},
                                         "", 48, true, colors::kGold);
    auto& fitName = shownName.gameObject().addComponent<OneLineLabel>();
    fitName.label = shownName;
    fitName.fontSize = shownName.fontSize;
    profile.DisplayText = shownName;

    const float right = 300.0f;
    sectionTitle(e, win, "NameCaption", kCentre, {right, 240}, 620, "USER NAME");
    engine::InputField& field =
        inputField(e, win, "NameField", kCentre, {right, 180}, {620, 80}, "Type a user name");
    // The profile is given the field's object rather than the InputField, so the component has to
    // stay on that same object.
    profile.userName = field.gameObject();
    sectionTitle(e, win, "AvatarCaption", kCentre, {right, 100}, 620, "AVATAR");
    for (int i = 0; i < kPilots; ++i) {
        // Rows of three at x = 90, 300 and 510. Avatar 4 is in the middle of the second row, at
        // 300, -170.
        const glm::vec2 at{right - 210.0f + 210.0f * static_cast<float>(i % 3),
                           i < 3 ? 0.0f : -170.0f};
        engine::Button& b = hud::button(e, win, "Avatar" + std::to_string(i), kCentre, at,
                                        {160, 160}, "", colors::kGlassLight);
        engine::Image& plain = pictureImage(e, b.gameObject(), "Plain", {0, 0}, {120, 120}, i);
        // The halo and a larger copy of the picture hang under one holder, created after the plain
        // picture so that they are drawn over it. The holder's own image is transparent, like the
        // one in pictureImage().
        GameObject& glowHolder = e.createObject("Glow", &b.gameObject());
        glowHolder.addComponent<engine::RectTransform>().stretch();
        auto& glow = glowHolder.addComponent<engine::Image>();
        glow.color.a = 0.0f;
        glow.raycastTarget = false;
        hud::image(e, glowHolder, "Halo", kCentre, {0, 0}, {170, 170}, "glow", colors::kAmber)
            .raycastTarget = false;
        drawn(e, glowHolder, "Art", kCentre, {0, 0}, {140, 140}, drawPilot, i);
        // Both lists grow by one in each pass, so the plain and the glowing picture of an avatar
        // share the index given to SelectAvater.
        profile.SelectAvatarImage.emplace_back(plain);
        profile.SelectedGlowAvatarImage.emplace_back(glow);
        b.onClick.addListener([handle, i] {
            if (game::Profile* p = handle.get()) p->SelectAvater(i);
        });
    }
    engine::Button& choose = hud::button(e, win, "ChooseButton", {0.5f, 0.0f}, {-250, 45},
                                         {420, 100}, "CHOOSE", colors::kGo, "check");
    // No listener here hides the screen on CHOOSE; what follows is up to ChooseBtn_pressed.
    bindClick(choose, profile, "ChooseBtn_pressed");
    engine::Button& back = hud::button(e, win, "BackButton", {0.5f, 0.0f}, {250, 45}, {420, 100},
                                       "BACK", colors::kStop, "arrow_left");
    setActiveOnClick(back, screen, false);
    // The corner button and Esc both press BACK, so whatever is added to BACK applies to all
    // three.
    closesLikeBack(closeButton(e, win), back);
    backOnEscape(win, back);
}

}  // namespace

void buildPilotPanels(engine::Engine& e, MenuParts& parts, engine::Button& profileButton) {
    // Created first because the badge and the card both store widgets in it. The badge in turn
    // comes before the card, which needs its button to open.
    auto& badge = parts.menus->addComponent<game::mainmenu>();
    engine::Button& badgeButton = buildBadge(e, parts, badge);
    buildProfile(e, parts, profileButton);
    // Drawn last of the two: on a first visit the card is the panel on top.
    buildPilotCard(e, parts, badge, badgeButton);
    centreIcon(profileButton);
}

}  // namespace content::menus
