#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The lottery: a horizontal strip of ten cards that scrolls past a pointer (TriggeringScript)
// for `scrollDuration` seconds; the card that last passed under the pointer is the prize. The
// strip wraps to its start when it reaches its end (the scroll then lasts a little longer).
// The result panel opens 2 s (real time) after the strip stops; its counter pays the card's
// coins as it opens. A ticket ("lotteryavailabe") is taken when the result is closed. The
// strip has no randomness of its own: where it stops follows from where the last scroll
// stopped and the frame timing.
class LotteryHorizontal : public engine::Script<LotteryHorizontal> {
  public:
    static constexpr std::string_view typeName = "LotteryHorizontal";
    static void inspect(engine::Inspector<LotteryHorizontal>& t);

    static inline engine::Handle<LotteryHorizontal> Instance;

    using ObjectRef = engine::Handle<engine::GameObject>;

    // (scene)
    engine::Handle<engine::ScrollRect> scrollRect;
    float scrollSpeed = 100.0f;  // content units per second
    float scrollDuration = 4.0f;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Text> lotteryAvailableText;
    ObjectRef ResultantPanel;
    ObjectRef startlotery;
    ObjectRef watchadbutton;
    ObjectRef buySpin;                           // a ticket for coins
    engine::Handle<engine::Image> rewardPannel;  // shows the card won
    ObjectRef horizentalPannel;
    ObjectRef plane;                     // the menu's plane model
    std::vector<std::string> cardImage;  // the ten cards' pictures, by card number
    ObjectRef sound;                     // the scrolling sound

    bool isScrolling = false;
    bool StartBtnCheck = false;
    float timer = 0.0f;

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    void StartScrolling();
    // A scroll that leaves the start button as it is.
    void StartAutoScroll();
    void Done();
    // A ticket for a watched rewarded video (the reward dispatcher), and one for 1000 coins.
    void watchAdforlottery();
    void BuyLottery();
    void GetRewardBtn();
    void updateUi();

  private:
    engine::Routine showResult();
    engine::Routine rewardAfterWait();
    void menuLooks(bool lottery);
};

}  // namespace game
