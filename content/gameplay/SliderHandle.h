#pragma once

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// Keeps its object (a child of a slider) at the slider's knob: the renderer draws a slider's
// knob at its value, so a handle object that the hints and the lessons point at must ride
// along with it. Along the slider's long side the handle's anchors go to the value's place;
// its own image, if any, is the lessons' to show, never a second knob.
class SliderHandle : public engine::Script<SliderHandle> {
  public:
    static constexpr std::string_view typeName = "SliderHandle";
    static void inspect(engine::Inspector<SliderHandle>& t);

    void lateUpdate() override;
    void start() override { lateUpdate(); }
};

}  // namespace content
