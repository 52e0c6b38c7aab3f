/*
 * Starts from the default settings and shortens the replies and waiting times, so tests need few
 * frames; whatever is not assigned here, such as recordFolder, keeps its default.
 */
#include "platform/services/testing/services_scope.h"

namespace services::testing {

ServicesSettings ServicesScope::Quick() {
  ServicesSettings settings;
  const Reply quick{0.1, true, 0};
  settings.adMediation.init = quick;
  settings.adMediation.load = quick;
  settings.adMediation.banner = quick;
  settings.adMediation.adLengthSeconds = 1.0;
  // Half the ad length set above; keep it the smaller of the two, so that closing early comes
  // before the ad's end.
  settings.adOverlay.closeEarlyAfterSeconds = 0.5;
  settings.consent.infoUpdate = quick;
  settings.consent.formLoad = quick;
  settings.consentForm.answerAfterSeconds = 0.5;
  settings.termsPanel.answerAfterSeconds = 0.5;
  settings.attribution.conversion = quick;
  settings.secondaryAnalytics.dependencies = quick;
  settings.network.probe = quick;
  settings.online.init = quick;
  settings.online.signIn = quick;
  settings.online.nameUpdate = quick;
  settings.online.addScore = quick;
  settings.online.playerRange = quick;
  settings.online.scores = quick;
  return settings;
}

}  // namespace services::testing
