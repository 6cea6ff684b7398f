#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The tutorial overlay of the gameplay interface. The first levels of mode 1 teach the controls
// in place: the race slider on the first level, the arrow buttons on the second, the boost on
// the first boost volume and the fuel guide later. Its objects are switched on and off by its
// own first frame and buttons, by the flight model's tutorial volumes and by the boost and race
// operations of the level controller; the lessons that pause the game (time scale 0) are
// resumed by the overlay's buttons. Reached through `Instance`, set on its first frame.
class UITutorial : public engine::Script<UITutorial> {
  public:
    static constexpr std::string_view typeName = "UITutorial";
    static void inspect(engine::Inspector<UITutorial>& t);

    static inline engine::Handle<UITutorial> Instance;

    // (scene) The first-level overlay and its steps.
    engine::Handle<engine::GameObject> tutorialLvl1;
    engine::Handle<engine::GameObject> raceSlider;  // the race slider shown for the lesson
    engine::Handle<engine::GameObject> upBtn;
    engine::Handle<engine::GameObject> downBtn;
    engine::Handle<engine::GameObject> Nitro;
    engine::Handle<engine::GameObject> finger;
    // (scene) The second-level overlay and its steps.
    engine::Handle<engine::GameObject> tutorialLvl2;
    engine::Handle<engine::GameObject> raceSlider2;
    engine::Handle<engine::GameObject> downBtn2;
    engine::Handle<engine::GameObject> leftBtn2;
    engine::Handle<engine::GameObject> rightBtn2;
    engine::Handle<engine::GameObject> Nitro2;
    // (scene) The boost overlay and the fuel guide panel.
    engine::Handle<engine::GameObject> tutorialLvl3;
    engine::Handle<engine::GameObject> feulPannel;

    // Normal time: a lesson left paused by the previous scene does not hold this one.
    void onEnable() override;
    // Prepares the lesson of the level being played (see the source for the cases).
    void start() override;

    // The overlay's buttons: each resumes the game and hands a real control over.
    void upFunc();
    void downFunc();
    void rightFunc();
    void leftFunc();
    // The fuel guide: shown with the game paused, dismissed for good.
    void FeulguideActive();
    void FeulguideDeactivate();
};

}  // namespace game
