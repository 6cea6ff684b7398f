#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// The pilot badge on the main menu: the stored name, picture and flag. When it starts it opens
// the pilot card (`AwatarSelect`) exactly when the card was never completed ("avatar1" 0).
// characterCheck and flagcheck redraw it from the store (the card's Continue calls them).
class mainmenu : public engine::Script<mainmenu> {
  public:
    static constexpr std::string_view typeName = "mainmenu";
    static void inspect(engine::Inspector<mainmenu>& t);

    static inline engine::Handle<mainmenu> instance;

    // (scene)
    std::vector<std::string> charctersImg;
    engine::Handle<engine::Image> CharctImg;
    int charactNo = 0;
    std::string charctName;
    engine::Handle<engine::Text> nameText;
    std::vector<std::string> flagimages;
    engine::Handle<engine::Image> flagimage;
    int flagno = 0;
    engine::Handle<engine::GameObject> AwatarSelect;  // the pilot card

    void awake() override;
    void start() override;

    void characterCheck();
    void flagcheck();
};

}  // namespace game
