#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// The main menu's controller. Each time the menu is enabled it hides what the gameplay scene
// left over (the flight display) and, once a level has been started ("MenuTutorial" 1), the
// first-run pointer and the lottery offer. On its first frame it logs "Main_MENU", asks the ad
// service for the top banner, switches the music (not on a first run), sets the first-run items
// and starts the remote values' fetch. Its buttons play their sounds, log their events and
// open the store, developer and privacy pages; Play's scene change belongs to the loading
// screen the scene wires after it.
class MainMenu : public engine::Script<MainMenu> {
  public:
    static constexpr std::string_view typeName = "MainMenu";
    static void inspect(engine::Inspector<MainMenu>& t);

    static inline engine::Handle<MainMenu> instance;

    using ObjectRef = engine::Handle<engine::GameObject>;

    // (scene)
    ObjectRef exitpanel;
    ObjectRef startTutorial;  // the first-run pointer at Play
    ObjectRef lotteryPanel;   // the lottery offer
    ObjectRef plane;          // the menu's plane display
    ObjectRef spinPanel;      // the lucky wheel
    bool Once = false;        // the wheel was opened once in this visit
    // The pages' addresses (settings).
    std::string storePage;
    std::string developerPage;
    std::string privacyPolicyPage;

    void awake() override;
    void onEnable() override;
    void start() override;

    void PlayBtn();
    void Spinpnel();
    void Set_player();
    void De_set_player();
    void exitbutton();
    void Exit();
    void RateUs();
    void moreGames();
    void PrivacyPolicy();
    void Settingbackad();
    void closeAdButtonSound();
    void OkButtonSound();
};

}  // namespace game
