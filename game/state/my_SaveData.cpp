/*
 * Keeps the player's currency, progress and choices as integers in the key-value store, and offers
 * the same values by name through a table. A getter reads its key with a default for a store that
 * lacks it, and the matching setter writes that key. The two currency setters then raise a static
 * notification, so listeners hear of a change whether it came directly or through the table.
 * CurrentLevel and CurrentPlayer are the table's exceptions: they reach plain fields and never
 * touch the store.
 */
#include "game/state/my_SaveData.h"

#include "engine/store/KeyValueStore.h"

using engine::Prefs;

namespace game {

ListenerList my_SaveData::allCashUpdate;
ListenerList my_SaveData::allGemsUpdate;

// The function-local static is built on the first call, and C++ runs that construction once even
// when several threads arrive together.
my_SaveData& my_SaveData::Instance() {
    static my_SaveData instance;
    return instance;
}

int my_SaveData::Coins() const {
    return Prefs::getInt("coins", 0);
}
// Stores before raising, so a listener that calls Coins() reads the new balance. Writing an
// unchanged value still notifies.
void my_SaveData::Coins(int value) {
    Prefs::setInt("coins", value);
    allCashUpdate.raise();
}

int my_SaveData::Gems() const {
    return Prefs::getInt("gems", 0);
}
// Same order as Coins, but on a separate list, so a gem change does not wake the cash listeners.
void my_SaveData::Gems(int value) {
    Prefs::setInt("gems", value);
    allGemsUpdate.raise();
}

// The store key is "selectedPlayer", not the property's name; changing it would make existing
// saves read as 0.
int my_SaveData::finalPlayer() const {
    return Prefs::getInt("selectedPlayer", 0);
}
void my_SaveData::finalPlayer(int value) {
    Prefs::setInt("selectedPlayer", value);
}
int my_SaveData::selectedSkin() const {
    return Prefs::getInt("selectedSkin", 0);
}
void my_SaveData::selectedSkin(int value) {
    Prefs::setInt("selectedSkin", value);
}
// Without a saved value this reads 1, while the player and skin choices start at 0.
int my_SaveData::Level() const {
    return Prefs::getInt("Level", 1);
}
void my_SaveData::Level(int value) {
    Prefs::setInt("Level", value);
}
int my_SaveData::Mode2Level() const {
    return Prefs::getInt("Mode2Level", 1);
}
void my_SaveData::Mode2Level(int value) {
    Prefs::setInt("Mode2Level", value);
}
int my_SaveData::ModeID() const {
    return Prefs::getInt("playMode", 1);
}
void my_SaveData::ModeID(int value) {
    Prefs::setInt("playMode", value);
}
int my_SaveData::Levelbackad() const {
    return Prefs::getInt("levelback", 0);
}
void my_SaveData::Levelbackad(int value) {
    Prefs::setInt("levelback", value);
}
int my_SaveData::Modebackad() const {
    return Prefs::getInt("modeback", 0);
}
void my_SaveData::Modebackad(int value) {
    Prefs::setInt("modeback", value);
}
int my_SaveData::Hangerbackad() const {
    return Prefs::getInt("hangerback", 0);
}
void my_SaveData::Hangerbackad(int value) {
    Prefs::setInt("hangerback", value);
}
int my_SaveData::Settingbackad() const {
    return Prefs::getInt("settingback", 0);
}
void my_SaveData::Settingbackad(int value) {
    Prefs::setInt("settingback", value);
}
int my_SaveData::DailyBonusbackad() const {
    return Prefs::getInt("dailybonusback", 0);
}
void my_SaveData::DailyBonusbackad(int value) {
    Prefs::setInt("dailybonusback", value);
}

const std::vector<my_SaveData::Property>& my_SaveData::properties() {
    using S = my_SaveData;
    // Captureless lambdas convert to the plain function pointers that Property holds, and each
    // call inside picks the getter or setter overload by its arguments. The names are literals, so
    // the string_views stay valid.
    static const std::vector<Property> table = {
        {"CurrentLevel", [](const S& s) { return s.CurrentLevel; },
         [](S& s, int v) { s.CurrentLevel = v; }},
        {"CurrentPlayer", [](const S& s) { return s.CurrentPlayer; },
         [](S& s, int v) { s.CurrentPlayer = v; }},
        {"Coins", [](const S& s) { return s.Coins(); }, [](S& s, int v) { s.Coins(v); }},
        {"Gems", [](const S& s) { return s.Gems(); }, [](S& s, int v) { s.Gems(v); }},
        {"finalPlayer", [](const S& s) { return s.finalPlayer(); },
         [](S& s, int v) { s.finalPlayer(v); }},
        {"selectedSkin", [](const S& s) { return s.selectedSkin(); },
         [](S& s, int v) { s.selectedSkin(v); }},
        {"Level", [](const S& s) { return s.Level(); }, [](S& s, int v) { s.Level(v); }},
        {"Mode2Level", [](const S& s) { return s.Mode2Level(); },
         [](S& s, int v) { s.Mode2Level(v); }},
        {"ModeID", [](const S& s) { return s.ModeID(); }, [](S& s, int v) { s.ModeID(v); }},
        {"Levelbackad", [](const S& s) { return s.Levelbackad(); },
         [](S& s, int v) { s.Levelbackad(v); }},
        {"Modebackad", [](const S& s) { return s.Modebackad(); },
         [](S& s, int v) { s.Modebackad(v); }},
        {"Hangerbackad", [](const S& s) { return s.Hangerbackad(); },
         [](S& s, int v) { s.Hangerbackad(v); }},
        {"Settingbackad", [](const S& s) { return s.Settingbackad(); },
         [](S& s, int v) { s.Settingbackad(v); }},
        {"DailyBonusbackad", [](const S& s) { return s.DailyBonusbackad(); },
         [](S& s, int v) { s.DailyBonusbackad(v); }},
    };
    return table;
}

// Matches the property name exactly, case included, not the store key: "ModeID" is found,
// "playMode" gives null. The result points into the static table, so it stays valid between calls.
const my_SaveData::Property* my_SaveData::property(std::string_view name) {
    for (const Property& p : properties())
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace game
