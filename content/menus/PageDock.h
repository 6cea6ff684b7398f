#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace content {

// On a page that shares a panel with another page (level selection's two grids share one
// objective panel and one first-run pointer): whenever the page is shown it takes the panels
// in, so they are drawn on it, hide with it, and the keyboard reaches their buttons as part of
// the page. A panel keeps its own layout, since both pages fill the screen.
class PageDock : public engine::Script<PageDock> {
  public:
    static constexpr std::string_view typeName = "PageDock";
    static void inspect(engine::Inspector<PageDock>& t);

    std::vector<engine::Handle<engine::GameObject>> guests;

    void onEnable() override;
};

}  // namespace content
