#include <iostream>

#include "app/Runners.h"

namespace app {

int runWindow(Session& session) {
    std::cout << "Propwash: the game window is not part of this build yet; running headless."
              << std::endl;
    return runHeadless(session);
}

}  // namespace app
