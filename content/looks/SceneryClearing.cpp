#include "content/looks/SceneryClearing.h"

namespace content {

void SceneryClearing::inspect(engine::Inspector<SceneryClearing>& t) {
    t.field("halfSize", &SceneryClearing::halfSize);
}

}  // namespace content
