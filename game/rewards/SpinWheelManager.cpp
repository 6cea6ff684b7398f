/*
 * Draws the winning slice first and then turns the wheel so that it stops there, so the animation
 * never decides the prize. Spin() sets the target, and update() runs a phase at constant speed
 * followed by a slowing one, ending in OnFinishedSpin(), which shows the prize. GetReward() then
 * starts collect(), which pays the coins. The stored spin count is shared with the button states,
 * so each change to it here outside OnFinishedSpin() is followed by ButtonHandling().
 */
#include "game/rewards/SpinWheelManager.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Tween.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/Payouts.h"
#include "game/rewards/Spinner.h"

namespace game {

namespace {

using engine::Prefs;

constexpr const char* kSpins = "spinavailabe";

using engine::setActive;

void coinCountSound(bool on) {
    if (soundManager* sounds = soundManager::instance.get()) setActive(sounds->coinCount, on);
}

void setZAngle(engine::GameObject& go, float degrees) {
    go.transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace

void SpinWheelManager::inspect(engine::Inspector<SpinWheelManager>& t) {
    using S = SpinWheelManager;
    t.field("wheel", &S::wheel)
        .field("handle", &S::handle)
        .field("startButton", &S::startButton)
        .field("beepAudio", &S::beepAudio)
        .field("winAudio", &S::winAudio)
        .field("reverseWheelRotation", &S::reverseWheelRotation)
        .field("reverseHandleRotation", &S::reverseHandleRotation)
        .field("spinSpeed", &S::spinSpeed)
        .field("minSpinSpeed", &S::minSpinSpeed)
        .field("spinRounds", &S::spinRounds)
        .field("itemDegree", &S::itemDegree)
        .field("isSpinning", &S::isSpinning)
        .field("isSpinningFianl", &S::isSpinningFianl)
        .field("mSpinCount", &S::mSpinCount)
        .field("rotationSpin", &S::rotationSpin)
        .field("finalRotation", &S::finalRotation)
        .field("mFinalSpinSpeed", &S::mFinalSpinSpeed)
        .field("tickSFXPlayed", &S::tickSFXPlayed)
        .field("selectedItem", &S::selectedItem)
        .field("prize", &S::prize)
        .op("OnSpinButtonClick", &S::OnSpinButtonClick)
        .op("OnFinishedSpin", &S::OnFinishedSpin)
        .op("GetReward", &S::GetReward)
        .op("WatchAdSpin", &S::WatchAdSpin)
        .op("SpinWithCoin", &S::SpinWithCoin)
        .property("IsWheelSpinning", &S::IsWheelSpinning)
        .op("ButtonHandling", &S::ButtonHandling)
        .op("AddSlice", &S::AddSlice)
        .op("RemoveSlice", &S::RemoveSlice);
}

// Scales the weights to a sum of 1000 and returns the first slice whose running sum passes `r`.
// Weights 1, 1 and 2 give sums 250, 500 and 1000, so 600 picks slice 2, and 250 picks slice 1
// because the comparison is strict. A slice of weight 0 adds nothing to the sum and so cannot be
// the one that passes `r`.
int SpinWheelManager::drawSlice(const std::vector<SpinItem>& items, int r) {
    float total = 0.0f;
    for (const SpinItem& item : items) total += static_cast<float>(item.chance);
    const float share = 1000.0f / total;
    float running = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        running += share * static_cast<float>(items[i].chance);
        if (running > static_cast<float>(r)) return static_cast<int>(i);
    }
    return r;
}

// The table goes by slice position, so its order and that of `items` have to agree. The 0 at
// position 1 stands for the free spin that OnFinishedSpin() adds; positions outside the table have
// no prize.
std::optional<int> SpinWheelManager::prizeOf(int slice) {
    static constexpr int kPrizes[] = {50,  0,    1000,  250, 7500, 500,
                                      200, 5000, 10000, 100, 2500, 25000};
    if (slice < 0 || slice >= static_cast<int>(std::size(kPrizes))) return std::nullopt;
    return kPrizes[slice];
}

void SpinWheelManager::onEnable() {
    Instance = this;
    ButtonHandling();
}

void SpinWheelManager::start() {
    Instance = this;
    // Twelve slices give 30 degrees each. The target angle and the handle's movement both depend
    // on this value, so it has to follow the number of items.
    itemDegree = items.empty() ? 0.0f : 360.0f / static_cast<float>(items.size());
    ButtonHandling();
}

void SpinWheelManager::OnSpinButtonClick() {
    // A press during a spin must not take another spin from the store or draw a new slice.
    if (IsWheelSpinning()) return;
    if (soundManager* sounds = soundManager::instance.get()) sounds->SpinClickSound();
    if (Spinner* panel = Spinner::Instance.get()) setActive(panel->backbtn, false);
    Prefs::setInt(kSpins, Prefs::getInt(kSpins) - 1);
    ButtonHandling();
    Spin();
    engine::Time::setTimeScale(1.0f);
}

void SpinWheelManager::Spin() {
    engine::Time::setTimeScale(1.0f);
    if (items.size() < 3) {
        engine::Log::error("Minimum Items Count Is 3.");
        return;
    }
    // The fast phase ends when the turn count, already raised to at least 1, equals `spinRounds -
    // 2`. With 2 rounds that would be 0, which is never met, and the wheel would not slow down.
    if (spinRounds < 3) {
        engine::Log::error("Minimum Spin Count Is 3.");
        return;
    }
    // The last stretch slows towards `minSpinSpeed`; at 0 the wheel would creep up to its target
    // without reaching it.
    if (spinSpeed <= 0.0f || minSpinSpeed <= 0.0f) {
        engine::Log::error("Negative speed or 0 value will not work.");
        return;
    }
    if (startButton) startButton->interactable = false;
    if (wheel) setZAngle(*wheel, 0.0f);
    if (handle) setZAngle(*handle, 0.0f);
    mSpinCount = 0;
    rotationSpin = 0.0f;
    selectedItem = drawSlice(items, engine::Random::range(0, 1000));
    // Aims at the middle of the slice: with 30-degree slices, slice 3 ends at -105. The angle is
    // negative because `rotationSpin` counts downwards.
    finalRotation = -itemDegree * (static_cast<float>(selectedItem) + 0.5f);
    tickSFXPlayed = false;
    isSpinning = true;
    isSpinningFianl = false;
}

// The direction is applied only to what is shown; the counting in update() runs downwards either
// way.
void SpinWheelManager::setWheelAngle() {
    const float dir = reverseWheelRotation ? -1.0f : 1.0f;
    if (wheel) setZAngle(*wheel, dir * rotationSpin);
}

void SpinWheelManager::update() {
    const float dt = engine::Time::deltaTime();
    if (isSpinning) {
        rotationSpin -= spinSpeed * dt;
        if (rotationSpin <= -360.0f) {
            ++mSpinCount;
            rotationSpin += 360.0f;
            // With 5 rounds the fast phase stops after 3 turns, leaving two turns and the final
            // angle to the slowing phase. Resetting to 0 makes that phase start from an exact full
            // turn.
            if (mSpinCount == spinRounds - 2) {
                rotationSpin = 0.0f;
                isSpinning = false;
                isSpinningFianl = true;
                mFinalSpinSpeed = spinSpeed;
            }
        }
        setWheelAngle();
        AdjustHandleRotation();
    } else if (isSpinningFianl) {
        const float travelled =
            360.0f * static_cast<float>(mSpinCount - spinRounds) + 720.0f - rotationSpin;
        const float total = 720.0f - finalRotation;
        // The speed falls in a straight line with the distance covered. For a target of -105 the
        // whole way is 825 degrees; halfway, speeds of 500 and 50 give 275.
        mFinalSpinSpeed = minSpinSpeed + (spinSpeed - minSpinSpeed) * (1.0f - travelled / total);
        rotationSpin -= dt * mFinalSpinSpeed;
        // The target angle is passed on earlier turns too, so it counts only once all rounds are
        // done.
        if (mSpinCount < spinRounds) {
            if (rotationSpin <= -360.0f) {
                ++mSpinCount;
                rotationSpin += 360.0f;
            }
        } else if (rotationSpin <= finalRotation) {
            isSpinningFianl = false;
            OnFinishedSpin();
        }
        setWheelAngle();
        if (handle) AdjustHandleRotation();
    }
}

// Swings the handle once per slice, out to 45 degrees and back, within the slice's first half.
// With 30-degree slices it stands at 22.5 after 3.75 degrees, at 45 after 7.5, and is back at 0
// from 15 on.
void SpinWheelManager::AdjustHandleRotation() {
    const float d = itemDegree;
    // An empty wheel has slices of 0 degrees, which the divisions below cannot take.
    if (d <= 0.0f) return;
    float a = -std::fmod(rotationSpin, -d);
    if (a > d / 2.0f) {
        // Holding the value at half a slice makes the formula below give 0, the resting position,
        // and this is also where the next tick is made ready.
        a = d / 2.0f;
        tickSFXPlayed = false;
    }
    const float hdir = reverseHandleRotation ? -1.0f : 1.0f;
    const float q = d / 4.0f;
    float angle = 0.0f;
    if (a > q) {
        angle = hdir * (45.0f - 45.0f * (a - q) / q);
    } else {
        angle = hdir * 45.0f * a / q;
        // Several frames can fall in the same quarter of a slice; the flag keeps the tick to one
        // per slice.
        if (!tickSFXPlayed) {
            if (beepAudio) beepAudio->play();
            tickSFXPlayed = true;
        }
    }
    if (handle) setZAngle(*handle, angle);
}

void SpinWheelManager::OnFinishedSpin() {
    const bool known = selectedItem >= 0 && selectedItem < static_cast<int>(items.size());
    std::string line = "You have won, item : " + std::to_string(selectedItem);
    if (known && !items[static_cast<std::size_t>(selectedItem)].text.empty())
        line += " ( " + items[static_cast<std::size_t>(selectedItem)].text + " )";
    engine::Log::info(line);
    if (const std::optional<int> coins = prizeOf(selectedItem)) {
        prize = *coins;
        // The free spin is stored as soon as the wheel stops, while coins wait for collect(). Its
        // prize of 0 is also what selects the "1 Spin" text below.
        if (selectedItem == 1) Prefs::setInt(kSpins, Prefs::getInt(kSpins) + 1);
    }
    Spinner* panel = Spinner::Instance.get();
    if (panel && panel->rewardedText)
        panel->rewardedText->text = prize != 0 ? std::to_string(prize) + " $" : "1 Spin";
    if (panel) {
        setActive(panel->getNow, true);
        setActive(panel->rewardPannel, true);
    }
    Prefs::setInt("SpinTutorial", 1);
    if (winAudio) winAudio->play();
}

void SpinWheelManager::GetReward() {
    coinCountSound(false);
    if (Spinner* panel = Spinner::Instance.get()) setActive(panel->getNow, false);
    startRoutine(collect());
}

// Pays before the wait, so the 4 seconds only hold the panels open. The panel is looked up again
// afterwards because it may be gone by then.
engine::Routine SpinWheelManager::collect() {
    Spinner* panel = Spinner::Instance.get();
    if (prize != 0 && panel) {
        setActive(panel->coinCollectAnim, true);
        // The particles sit on the second child, so there must be at least two children before it
        // is fetched.
        if (engine::GameObject* anim = panel->coinCollectAnim.get(); anim && anim->childCount() > 1)
            if (auto* emitter = anim->child(1).getComponent<engine::UIParticles>()) emitter->play();
    }
    payCoins(prize);
    co_await engine::wait::seconds(4);
    coinCountSound(false);
    if (Spinner* p = Spinner::Instance.get()) {
        setActive(p->Menus, true);
        setActive(p->rewardPannel, false);
        setActive(p->spin12Wheel, false);
    }
}

void SpinWheelManager::ButtonHandling() {
    const int spins = Prefs::getInt(kSpins);
    engine::Log::info("spinailable" + std::to_string(spins));
    Spinner* panel = Spinner::Instance.get();
    if (!panel) return;
    // Zero and negative counts both mean no spin. This one flag sets all the widgets below, so the
    // play and the buy or video choices never show together.
    const bool owned = spins >= 1;
    if (panel->spinNow) panel->spinNow->interactable = owned;
    setActive(panel->spinAdBtn, !owned);
    setActive(panel->spinlock, !owned);
    setActive(panel->spinunlock, owned);
    setActive(panel->clickSpin, owned);
    setActive(panel->buyBtn, !owned);
}

void SpinWheelManager::WatchAdSpin() {
    Prefs::setInt(kSpins, Prefs::getInt(kSpins) + 1);
    ButtonHandling();
}

void SpinWheelManager::SpinWithCoin() {
    my_SaveData& save = my_SaveData::Instance();
    // Exactly 1000 coins is enough; below that neither coins nor spins change.
    if (save.Coins() < 1000) return;
    save.Coins(save.Coins() - 1000);
    Prefs::setInt(kSpins, Prefs::getInt(kSpins) + 1);
    ButtonHandling();
}

void SpinWheelManager::AddSlice(std::string text, std::string icon, int chance, glm::vec4 color) {
    items.push_back({std::move(text), std::move(icon), chance, color});
    // Needs no check for an empty list, since a slice has just been added.
    itemDegree = 360.0f / static_cast<float>(items.size());
}

// An index out of range is ignored. Later slices move down one place and so take the prize of
// their new position; removing the last one left sets the angle to 0, at which the handle stays
// still.
void SpinWheelManager::RemoveSlice(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    items.erase(items.begin() + index);
    itemDegree = items.empty() ? 0.0f : 360.0f / static_cast<float>(items.size());
}

}  // namespace game
