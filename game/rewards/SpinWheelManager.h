#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"
#include "game/rewards/SpinItem.h"

namespace game {

// The lucky wheel of twelve slices. A spin takes one of the stored spins ("spinavailabe"),
// draws the slice in advance (the engine's seeded random source, weighted by each slice's
// `chance`), turns the wheel `spinRounds` − 2 times at `spinSpeed`, slows it linearly over two
// more turns down to `minSpinSpeed` and stops it on the drawn slice's centre. The pointer
// swings up to 45 degrees at each slice and ticks once per slice. The slice's prize is shown,
// and paid into "coins" when the player collects it; slice 1 is a free spin instead.
//
// Angles are in degrees about the wheel's z axis, counted downwards from 0 as the wheel turns
// (clockwise on screen): slice i lies between i and i + 1 slice widths anticlockwise from the
// pointer at rest. A drawn index outside the slices (only weights that sum to nothing give one)
// keeps the previous prize and reads no slice.
class SpinWheelManager : public engine::Script<SpinWheelManager> {
  public:
    static constexpr std::string_view typeName = "SpinWheelManager";
    static void inspect(engine::Inspector<SpinWheelManager>& t);

    static inline engine::Handle<SpinWheelManager> Instance;

    // (scene)
    std::vector<SpinItem> items;
    engine::Handle<engine::GameObject> wheel;
    engine::Handle<engine::GameObject> handle;
    engine::Handle<engine::Button> startButton;
    engine::Handle<engine::AudioSource> beepAudio;
    engine::Handle<engine::AudioSource> winAudio;
    bool reverseWheelRotation = false;
    bool reverseHandleRotation = false;
    float spinSpeed = 400.0f;
    float minSpinSpeed = 40.0f;
    int spinRounds = 7;

    // The spin's state.
    float itemDegree = 0.0f;
    bool isSpinning = false;
    bool isSpinningFianl = false;
    int mSpinCount = 0;
    float rotationSpin = 0.0f;
    float finalRotation = 0.0f;
    float mFinalSpinSpeed = 0.0f;
    bool tickSFXPlayed = false;
    int selectedItem = 0;
    int prize = 0;  // coins of the last result; 0 is a free spin

    void onEnable() override;
    void start() override;
    void update() override;

    // The spin button.
    virtual void OnSpinButtonClick();
    virtual void OnFinishedSpin();
    // The collect button: pays the prize, then closes the wheel panel 4 s later.
    void GetReward();
    // A spin for a watched rewarded video (the reward dispatcher), and one for 1000 coins.
    void WatchAdSpin();
    void SpinWithCoin();
    bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }
    // The panel's buttons from the spin count.
    void ButtonHandling();

    // Edits of the slice list (the artwork is the scene's).
    void AddSlice(std::string text, std::string icon, int chance, glm::vec4 color);
    void RemoveSlice(int index);

    // The draw: the slice whose running share of 1000 first passes `r` (0 to 999), or `r`
    // itself when none does.
    static int drawSlice(const std::vector<SpinItem>& items, int r);
    // The prize of a slice: coins, 0 for the free spin of slice 1, nothing outside 0 to 11.
    static std::optional<int> prizeOf(int slice);

  private:
    engine::Routine collect();
    void Spin();
    void AdjustHandleRotation();
    void setWheelAngle();
};

}  // namespace game
