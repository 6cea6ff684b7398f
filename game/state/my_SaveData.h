#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/ListenerList.h"

namespace game {

// The game's facade over the saved store: typed properties over the most used keys (each read
// and write goes to the store at once; nothing is cached), two change notifications, and the
// two in-memory choices that carry the player's level and plane from the menus into the
// gameplay scene. One instance for the whole process, created on first use.
//
// Properties read as `Coins()` and write as `Coins(value)`.
class my_SaveData {
  public:
    static my_SaveData& Instance();

    // Not saved: the zero-based level being played, and the plane whose engine is silenced
    // when a level completes.
    int CurrentLevel = 1;
    int CurrentPlayer = 0;

    // Raised after each write of Coins (resp. Gems), on the writer's thread.
    static ListenerList allCashUpdate;
    static ListenerList allGemsUpdate;

    int Coins() const;
    void Coins(int value);
    int Gems() const;
    void Gems(int value);
    int finalPlayer() const;
    void finalPlayer(int value);
    int selectedSkin() const;
    void selectedSkin(int value);
    int Level() const;
    void Level(int value);
    int Mode2Level() const;
    void Mode2Level(int value);
    int ModeID() const;
    void ModeID(int value);
    int Levelbackad() const;
    void Levelbackad(int value);
    int Modebackad() const;
    void Modebackad(int value);
    int Hangerbackad() const;
    void Hangerbackad(int value);
    int Settingbackad() const;
    void Settingbackad(int value);
    int DailyBonusbackad() const;
    void DailyBonusbackad(int value);

    // Every property and in-memory field by name, for the automation driver and tests.
    struct Property {
        std::string_view name;
        int (*get)(const my_SaveData&);
        void (*set)(my_SaveData&, int);
    };
    static const std::vector<Property>& properties();
    static const Property* property(std::string_view name);

  private:
    my_SaveData() = default;
};

}  // namespace game
