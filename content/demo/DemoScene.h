#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace content {

// The engine's demonstration scene: a button that counts its presses in the saved store and a
// label that a routine reveals after two seconds of game time.
class DemoCounter : public engine::Script<DemoCounter> {
  public:
    static constexpr std::string_view typeName = "DemoCounter";
    static void inspect(engine::Inspector<DemoCounter>& t);

    std::string key = "demoPresses";
    engine::Handle<engine::Text> countText;

    void start() override;
    void addOne();

  private:
    void show();
};

class DemoReveal : public engine::Script<DemoReveal> {
  public:
    static constexpr std::string_view typeName = "DemoReveal";
    static void inspect(engine::Inspector<DemoReveal>& t);

    float delay = 2.0f;
    engine::Handle<engine::GameObject> label;

    void start() override;
    engine::Routine reveal();
};

void buildDemoScene(engine::Engine& e);

}  // namespace content
