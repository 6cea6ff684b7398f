#pragma once

#include "app/Driver.h"

namespace app {

// The driver's commands for the simulated outside services, so that a script can play every
// outcome the real ones could give:
//   network on|off
//   remote dependencies available|missing|disabled|invalid|permission|updaterequired|updating|other
//   remote fail-fetch canceled|error|off
//   remote quota FETCHES SECONDS
//   remote server KEY true|false
//   remote push KEY=true|false ...      remote push-error MESSAGE
//   remote get KEY                      remote status
//   consent region eea|other|locale
//   consent fail update|load|show MESSAGE      consent fail off
//   consent form available|unavailable
//   consent reset                       consent status
void addServiceCommands(Driver& driver);

}  // namespace app
