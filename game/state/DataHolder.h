#pragma once

#include "engine/inspect/TypeInfo.h"

namespace game {

// Marks its object to survive scene loads.
class DataHolder : public engine::Script<DataHolder> {
  public:
    static constexpr std::string_view typeName = "DataHolder";
    void awake() override;
};

}  // namespace game
