/*
 * Builds the lottery's screen and hands its pieces to a LotteryHorizontal controller, whose
 * operations the buttons call by name. The strip is a scroll view whose cards carry their number
 * as a tag and pass under a pointer that stays still. The ticket count, the sound, the buttons and
 * the result window are given to the controller as references, so the layout is decided here and
 * the draw itself there. The menu's controller is also called when the player comes in by the
 * offer, goes back or collects.
 */
#include "content/Wiring.h"
#include "content/menus/MenuPanels.h"
#include "content/menus/MenuPictures.h"
#include "content/menus/MenuStyle.h"
#include "engine/audio/Audio.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TriggerArea2D.h"
#include "game/rewards/LotteryHorizontal.h"
#include "game/rewards/NumberCountAnimation.h"
#include "game/rewards/TriggeringScript.h"

namespace content::menus {

using engine::GameObject;

namespace {

// The distance from one card to the next. Five steps make the window 1300 wide and fifteen make
// the content 3900, so the travel is 2600, exactly ten cards: at its end the copies stand where
// cards 0 to 4 stood at its start.
constexpr float kCardStep = 260.0f;
constexpr int kCardsShown = 5;  // the strip's window holds five cards
// Ten cards and the first five again, so that the wrap from the end to the start is not seen.
constexpr int kStripCards = 10 + kCardsShown;

}  // namespace

// The canvas, the menu and the plane display in `parts` must be set, as all three are
// dereferenced; the menu's lottery offer is the one piece that may be absent.
void buildLottery(engine::Engine& e, MenuParts& parts, engine::Button& menuButton,
                  engine::Button& offerButton) {
    GameObject& canvas = *parts.canvas;
    GameObject& win = modal(e, canvas, "Lottery", "LOTTERY", {1640, 960}, colors::kGo);
    // modal() gives back the window; its parent is the whole screen, which is what gets shown and
    // hidden.
    GameObject& screen = *win.parent();
    auto& lottery = screen.addComponent<game::LotteryHorizontal>();
    lottery.horizentalPannel = screen;
    lottery.plane = *parts.planeDisplay;
    lottery.scrollSpeed = 2200.0f;
    lottery.scrollDuration = 4.0f;
    // Entry n names the picture of card n, the same number that the strip's cards carry as their
    // tag.
    lottery.cardImage = cardNames();
    setActiveOnClick(menuButton, screen, true);
    setActiveOnClick(offerButton, screen, true);
    if (parts.menu->lotteryPanel) setActiveOnClick(offerButton, *parts.menu->lotteryPanel, false);
    bindClick(offerButton, *parts.menu, "De_set_player");

    lottery.timeText =
        hud::label(e, win, "Offer", {0.5f, 1.0f}, {0, -150}, {1500, 50},
                   "Stop the strip on a card and win its coins!", 30, false, colors::kMuted);

    // The strip: a scroll view over the cards, the pointer fixed at its middle.
    GameObject& view = makePanel(e, win, "Strip", kCentre, {0, 20}, {kCardStep * kCardsShown, 320},
                                 {0.0f, 0.0f, 0.0f, 0.3f});
    view.getComponent<engine::Image>()->sprite = "panel";
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.vertical = false;
    scroll.normalizedPosition = {0, 0};
    GameObject& cards = e.createObject("Cards", &view);
    auto& cardsRect = cards.addComponent<engine::RectTransform>();
    cardsRect.anchorAt({0.0f, 0.5f});
    cardsRect.sizeDelta = {kCardStep * kStripCards, 300};
    scroll.content = cards;
    for (int i = 0; i < kStripCards; ++i) {
        const int number = i % 10;
        GameObject& card = e.createObject("Card" + std::to_string(i), &cards);
        auto& rt = card.addComponent<engine::RectTransform>();
        rt.anchorAt({0.0f, 0.5f});
        rt.anchoredPosition = {kCardStep * static_cast<float>(i) + 10.0f, 0};
        rt.sizeDelta = {kCardStep - 20.0f, 280};
        // The tag is the card's number and not its place: card 12 is tagged "2" like card 2, so a
        // copy counts as the card it repeats.
        card.setTag(std::to_string(number));
        card.addComponent<engine::TriggerArea2D>().isTrigger = false;
        drawCard(e, card, number);
    }
    // A child of the view and not of the cards, so it keeps its place while the content moves
    // past.
    GameObject& pointer = e.createObject("Pointer", &view);
    auto& pointerRect = pointer.addComponent<engine::RectTransform>();
    pointerRect.sizeDelta = {6, 320};
    pointer.addComponent<engine::TriggerArea2D>();
    pointer.addComponent<game::TriggeringScript>();
    lottery.scrollRect = scroll;
    hud::image(e, win, "Mark", kCentre, {0, 220}, {70, 60}, "arrow_down", colors::kAmber)
        .raycastTarget = false;
    // The looping click has an object of its own, inactive at first, so that the sound can be
    // switched through the object.
    GameObject& scrolling = e.createObject("ScrollSound", &screen);
    auto& tick = scrolling.addComponent<engine::AudioSource>();
    tick.clip = engine::makeClip("horzentalSpinClick", 0.3f);
    tick.loop = true;
    scrolling.setActive(false);
    lottery.sound = scrolling;

    hud::label(e, win, "TicketsCaption", {0.5f, 0.0f}, {-600, 232}, {300, 40}, "TICKETS", 28, true,
               colors::kMuted);
    lottery.lotteryAvailableText = hud::label(e, win, "TicketCount", {0.5f, 0.0f}, {-600, 160},
                                              {300, 70}, "0", 64, true, colors::kGold);
    // START covers x from -230 to 230, the video button -300 to 120 and the buy button 160 to 580,
    // all at one height, so START cannot be shown together with the other two.
    engine::Button& start = hud::button(e, win, "StartButton", {0.5f, 0.0f}, {0, 170}, {460, 130},
                                        "START", colors::kGo, "play");
    bindClick(start, lottery, "StartScrolling");
    lottery.startlotery = start.gameObject();
    engine::Button& video = hud::button(e, win, "VideoButton", {0.5f, 0.0f}, {-90, 170}, {420, 100},
                                        "+1 TICKET: VIDEO", colors::kNeutral, "play");
    // Relies on the label being the button's first child, before its icon.
    video.gameObject().child(0).getComponent<engine::Text>()->fontSize = 32;
    videoOffer(video, "lottery ticket", 15);
    lottery.watchadbutton = video.gameObject();
    engine::Button& buy = hud::button(e, win, "BuyButton", {0.5f, 0.0f}, {370, 170}, {420, 100},
                                      "+1 TICKET: 1000", colors::kAmber, "coin");
    buy.gameObject().child(0).getComponent<engine::Text>()->fontSize = 32;
    bindClick(buy, lottery, "BuyLottery");
    lottery.buySpin = buy.gameObject();
    engine::Button& back = hud::button(e, win, "BackButton", {0.5f, 0.0f}, {0, 50}, {420, 90},
                                       "BACK", colors::kStop, "arrow_left");
    setActiveOnClick(back, screen, false);
    // Leaving without a draw: the offer may come back on the next visit.
    bindClick(back, *parts.menu, "Set_player");
    bindClick(back, *parts.menu, "closeAdButtonSound");
    // The close button and Escape follow the back button, so whatever leaving has to do is bound
    // to that button alone.
    closesLikeBack(closeButton(e, win), back);
    backOnEscape(win, back);

    // Placed in the lottery's screen and not in the canvas, so it disappears with that screen.
    GameObject& result = modal(e, screen, "Result", "YOU WON", {820, 640}, colors::kGold);
    lottery.rewardPannel =
        pictureSwitch(e, result, "CardWon", kCentre, {0, 70}, {200, 240}, cardNames(), drawCard);
    engine::Text& amount =
        hud::label(e, result, "Amount", kCentre, {0, -110}, {700, 90}, "", 72, true, colors::kGold);
    amount.gameObject().addComponent<game::NumberCountAnimation>();
    engine::Button& collect = hud::button(e, result, "CollectButton", {0.5f, 0.0f}, {0, 60},
                                          {400, 100}, "COLLECT", colors::kGo, "coin");
    // Collecting ends with De_set_player, where the back button calls Set_player.
    bindClick(collect, lottery, "Done");
    bindClick(collect, *parts.menu, "De_set_player");
    backOnEscape(result, collect);
    lottery.ResultantPanel = *result.parent();
}

}  // namespace content::menus
