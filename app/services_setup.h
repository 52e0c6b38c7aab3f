#pragma once
// The stand-in services of this run: the services file (its records go to the data folder
// unless it says otherwise), then the attribution values given on the command line.

#include "app/options.h"
#include "platform/services/common/services_settings.h"

namespace app {

services::ServicesSettings LoadServicesSettings(const Options& a_options);

}  // namespace app
