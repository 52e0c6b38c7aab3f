#include "app/services_setup.h"

#include "platform/engine/storage/data_folder.h"

namespace app {

services::ServicesSettings LoadServicesSettings(const Options& a_options) {
  services::ServicesSettings defaults;
  defaults.recordFolder = engine::DataFolder::Path();
  services::ServicesSettings settings = services::LoadServicesSettings(ServicesFile(a_options), defaults);
  if (a_options.campaign) settings.attribution.campaign = a_options.campaign;
  if (a_options.mediaSource) settings.attribution.mediaSource = a_options.mediaSource;
  if (a_options.installTime) settings.attribution.installTime = a_options.installTime;
  return settings;
}

}  // namespace app
