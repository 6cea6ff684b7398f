#pragma once

#include <string>

#include "engine/inspect/TypeInfo.h"

namespace content {

// A picture made of parts that game code switches by name as it would a single picture: of
// the children of its object, only the one named like the object's image's sprite shows (a
// pilot's portrait, a flag, a lottery card). The image itself is left undrawn.
class SpriteArt : public engine::Script<SpriteArt> {
  public:
    static constexpr std::string_view typeName = "SpriteArt";
    static void inspect(engine::Inspector<SpriteArt>& t);

    void onEnable() override;
    void update() override;

  private:
    void show();
    std::string shown_;
    bool first_ = true;
};

}  // namespace content
