#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The persistent sound manager: owns the looping music objects of every screen and level type
// and plays the interface one-shots on its shared source. Music selection is the set of active
// music objects: each music object's own looping source plays while the object is active.
// The first one created becomes `instance` and survives scene changes; one arriving with a
// later scene destroys its own object. Callers test `instance` for presence before use.
class soundManager : public engine::Script<soundManager> {
  public:
    static constexpr std::string_view typeName = "soundManager";
    static void inspect(engine::Inspector<soundManager>& t);

    static inline engine::Handle<soundManager> instance;

    using ObjectRef = engine::Handle<engine::GameObject>;
    using SourceRef = engine::Handle<engine::AudioSource>;

    // Music objects, set in the scene.
    ObjectRef mainMenu;
    ObjectRef mainmenuExit;
    ObjectRef planeSelection;
    // The level loops.
    ObjectRef tecticalMode;
    ObjectRef rescueMode;
    ObjectRef millatryMode;
    ObjectRef passangerMode;
    ObjectRef cityMode;
    ObjectRef greenMode;
    ObjectRef desertMode;
    ObjectRef snowMode;

    // Other sound objects that other screens and level objects switch.
    ObjectRef spinBg;
    ObjectRef loatteryBg;
    ObjectRef LowEngineSound;
    ObjectRef turboSound;
    ObjectRef cutSceneSound;
    ObjectRef tireSkert;
    ObjectRef checkPointSoundSource;
    ObjectRef coinCount;
    ObjectRef boostSound;

    // The shared source for one-shots, and the engine loop's source.
    SourceRef soundSource;
    SourceRef LowEngineSoundSource;

    // One-shot clips, set in the scene.
    engine::ClipRef boundarySound;
    engine::ClipRef buttonClickSound;
    engine::ClipRef backButtonSound;
    engine::ClipRef closeAdButtonSound;
    engine::ClipRef homeButtonSound;
    engine::ClipRef nextButtonSound;
    engine::ClipRef restartButtonSound;
    engine::ClipRef playButtonSound;
    engine::ClipRef planeSpecSound;
    engine::ClipRef waterCrash;
    engine::ClipRef calimReward;
    engine::ClipRef spinClick;
    engine::ClipRef horzentalSpinClick;
    engine::ClipRef winSoundSound;
    engine::ClipRef loseSoundSound;
    engine::ClipRef hitPlane;
    engine::ClipRef selection;
    engine::ClipRef checkpoints;
    engine::ClipRef feulCheckpoint;
    engine::ClipRef boostCheckpoint;
    engine::ClipRef cashchecks;
    engine::ClipRef claimReward;
    engine::ClipRef spinWheelTik;
    engine::ClipRef clamFirstBtn;
    engine::ClipRef skinBtn;
    engine::ClipRef levelNext;

    void awake() override;
    // Sets the master volume to the stored sound-effects volume.
    void start() override;

    // Music switches.
    void playMainMenuSound();
    void playMainmenuExitSound();
    void PlaneSelectionSound();
    void MainmenuExitSound();
    void disableMainMenuSound();
    void disableGamePlaySound();
    void tecticalModePlay();
    void rescueModePlay();
    void millatryModePlay();
    void cityModePlay();
    void desertModePlay();
    void greenModePlay();
    void snowModePlay();
    // Passenger levels play the city loop; the passenger loop itself stays off.
    void passengerModePlay();

    // One-shots on `soundSource`.
    void playRandomSound(engine::ClipRef clip);
    void ButtonClickSound();
    void HorizentalClickSound();
    void SpinClickSound();
    void BackClickSound();
    void ClaimFirstSound();
    void ClaimSound();
    void claimBtn();
    void checkpoint();
    void FeulChecked();
    void BoostChecked();
    // Plays `cashchecks` twice at once: as the source's own clip and as a one-shot.
    void cash();

    // Sets the engine loop's clip without starting it.
    void playLowEngineSound(engine::ClipRef clip);

  private:
    // Turns off the menu music and every level loop but `keep`, then turns `keep` on.
    void playLevelLoop(ObjectRef soundManager::*keep);
    void levelLoopsOff(ObjectRef soundManager::*except = nullptr);
    void oneShot(const engine::ClipRef& clip);
};

}  // namespace game
