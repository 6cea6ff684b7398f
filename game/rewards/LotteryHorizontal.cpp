/*
 * Moves the card strip frame by frame and keeps the ticket count that decides which buttons show.
 * A scroll begins in StartAutoScroll(), moves in update() until `timer` reaches `scrollDuration`,
 * then hands over to showResult(), which opens the result panel. Done() closes that panel, takes
 * the ticket and redraws the buttons. The count lives in the preference store, so code that
 * changes it has to call updateUi() afterwards.
 */
#include "game/rewards/LotteryHorizontal.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/soundManager.h"
#include "game/rewards/TriggeringScript.h"
#include "game/state/my_SaveData.h"

namespace game {

namespace {

using engine::Prefs;

constexpr const char* kTickets = "lotteryavailabe";

using engine::setActive;

// The width of a scroll view's content, in the units it scrolls in.
float contentWidth(const engine::ScrollRect& scroll) {
    // Without content the width is 0, which update() takes as no movement instead of dividing by
    // it.
    const engine::GameObject* content = scroll.content.get();
    if (!content) return 0.0f;
    const engine::GameObject* root = content;
    while (root->parent()) root = root->parent();
    const auto* canvas = root->getComponent<engine::Canvas>();
    return engine::canvasRect(*content,
                              canvas ? canvas->referenceResolution : glm::vec2(1920, 1080))
        .width;
}

}  // namespace

void LotteryHorizontal::inspect(engine::Inspector<LotteryHorizontal>& t) {
    using L = LotteryHorizontal;
    t.field("scrollRect", &L::scrollRect)
        .field("scrollSpeed", &L::scrollSpeed)
        .field("scrollDuration", &L::scrollDuration)
        .field("timeText", &L::timeText)
        .field("lotteryAvailableText", &L::lotteryAvailableText)
        .field("ResultantPanel", &L::ResultantPanel)
        .field("startlotery", &L::startlotery)
        .field("watchadbutton", &L::watchadbutton)
        .field("buySpin", &L::buySpin)
        .field("rewardPannel", &L::rewardPannel)
        .field("horizentalPannel", &L::horizentalPannel)
        .field("plane", &L::plane)
        .field("cardImage", &L::cardImage)
        .field("sound", &L::sound)
        .field("isScrolling", &L::isScrolling)
        .field("StartBtnCheck", &L::StartBtnCheck)
        .field("timer", &L::timer)
        .op("StartScrolling", &L::StartScrolling)
        .op("StartAutoScroll", &L::StartAutoScroll)
        .op("Done", &L::Done)
        .op("watchAdforlottery", &L::watchAdforlottery)
        .op("BuyLottery", &L::BuyLottery)
        .op("GetRewardBtn", &L::GetRewardBtn)
        .op("updateUi", &L::updateUi);
}

// One flag drives both directions, so leaving the lottery reverses what entering it did. Without a
// soundManager nothing changes, not even the plane, which is this script's own.
void LotteryHorizontal::menuLooks(bool lottery) {
    soundManager* sounds = soundManager::instance.get();
    if (!sounds) return;
    setActive(plane, !lottery);
    setActive(sounds->loatteryBg, lottery);
    setActive(sounds->mainmenuExit, !lottery);
}

void LotteryHorizontal::onEnable() {
    Instance = this;
    updateUi();
    menuLooks(true);
}

void LotteryHorizontal::onDisable() {
    menuLooks(false);
}

void LotteryHorizontal::start() {
    Instance = this;
}

void LotteryHorizontal::update() {
    const float dt = engine::Time::deltaTime();
    if (isScrolling) {
        timer += dt;
        // The time is checked before the move, so the frame that reaches the duration ends the
        // scroll without shifting the strip.
        if (timer >= scrollDuration) {
            isScrolling = false;
            setActive(sound, false);
            startRoutine(showResult());
        } else if (scrollRect) {
            setActive(sound, false);
            const float width = contentWidth(*scrollRect);
            // Dividing by the width turns content units into the 0 to 1 position: at 100 units a
            // second, a 0.02 s frame on a 2000-unit strip adds 0.001.
            float p =
                scrollRect->normalizedPosition.x + (width > 0.0f ? dt * scrollSpeed / width : 0.0f);
            if (p >= 1.0f) {
                scrollRect->normalizedPosition.x = 0.0f;
                // The overshoot is given back as time: reaching 1.02 with a 4 s duration takes
                // 0.08 s off `timer`.
                timer -= (p - 1.0f) * scrollDuration;
                p = 0.0f;
            }
            scrollRect->normalizedPosition.x = p;
            setActive(sound, true);
        }
    }
    // Runs each frame, so while the flag is set it overrules updateUi() showing the button.
    if (StartBtnCheck) setActive(startlotery, false);
}

engine::Routine LotteryHorizontal::showResult() {
    co_await engine::wait::realSeconds(2);
    setActive(ResultantPanel, true);
}

void LotteryHorizontal::StartScrolling() {
    StartAutoScroll();
    StartBtnCheck = true;
}

// Only the clock restarts; the strip goes on from where it stands.
void LotteryHorizontal::StartAutoScroll() {
    engine::Time::setTimeScale(1.0f);
    isScrolling = true;
    timer = 0.0f;
}

void LotteryHorizontal::Done() {
    if (soundManager* sounds = soundManager::instance.get()) {
        sounds->ClaimSound();
        setActive(sounds->coinCount, false);
    }
    setActive(ResultantPanel, false);
    Prefs::setInt(kTickets, Prefs::getInt(kTickets) - 1);
    updateUi();
    // updateUi() may just have shown the start button; the flag has to drop in this same call, or
    // the next update() hides it again.
    StartBtnCheck = false;
    setActive(horizentalPannel, false);
    engine::Time::setTimeScale(1.0f);
}

void LotteryHorizontal::GetRewardBtn() {
    startRoutine(rewardAfterWait());
}

// The pointer is looked up after the wait, so the card read is the one it holds by then. With no
// pointer, or no coin value for the card, `rewardprize` stays as it was.
engine::Routine LotteryHorizontal::rewardAfterWait() {
    co_await engine::wait::realSeconds(10);
    if (TriggeringScript* pointer = TriggeringScript::Instance.get())
        if (const auto coins = TriggeringScript::coinsOfCard(pointer->prize))
            pointer->rewardprize = *coins;
}

void LotteryHorizontal::updateUi() {
    const int tickets = Prefs::getInt(kTickets);
    const bool none = tickets <= 0;
    setActive(startlotery, !none);
    setActive(watchadbutton, none);
    setActive(buySpin, none);
    if (lotteryAvailableText) lotteryAvailableText->text = std::to_string(tickets);
}

void LotteryHorizontal::watchAdforlottery() {
    Prefs::setInt(kTickets, Prefs::getInt(kTickets) + 1);
    updateUi();
    if (timeText) timeText->text = "Get Reward!";
}

void LotteryHorizontal::BuyLottery() {
    my_SaveData& save = my_SaveData::Instance();
    // Exactly 1000 coins is enough; with 999 neither coins nor tickets change.
    if (save.Coins() < 1000) return;
    save.Coins(save.Coins() - 1000);
    Prefs::setInt(kTickets, Prefs::getInt(kTickets) + 1);
    updateUi();
    if (timeText) timeText->text = "Get Reward!!";
}

}  // namespace game
