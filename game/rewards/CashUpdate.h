#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// A coin label that is always current: every frame it shows the saved balance.
class CashUpdate : public engine::Script<CashUpdate> {
  public:
    static constexpr std::string_view typeName = "CashUpdate";
    static void inspect(engine::Inspector<CashUpdate>& t) {
        t.field("CashText", &CashUpdate::CashText);
    }
    engine::Handle<engine::Text> CashText;  // (scene)
    void update() override;
};

// A celebration: 2.5 seconds of game time after it is enabled its particles play.
class CoinsAnim : public engine::Script<CoinsAnim> {
  public:
    static constexpr std::string_view typeName = "CoinsAnim";
    static void inspect(engine::Inspector<CoinsAnim>& t);
    engine::Handle<engine::GameObject> happyParticle;  // (scene) holds a particle system
    void onEnable() override;
    void Play();
};

// A reward button that hides itself once its reward is owned: the stored integer under
// `stringName` is 1.
class RemoveRewardBtn : public engine::Script<RemoveRewardBtn> {
  public:
    static constexpr std::string_view typeName = "RemoveRewardBtn";
    static void inspect(engine::Inspector<RemoveRewardBtn>& t) {
        t.field("stringName", &RemoveRewardBtn::stringName);
    }
    std::string stringName;  // (scene)
    void awake() override;
};

}  // namespace game
