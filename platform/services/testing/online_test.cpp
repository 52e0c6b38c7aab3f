/*
 * Helpers here rebuild the services on the same record folder and move the wall clock and frames
 * forward together.
 */
#include "platform/services/testing/online_test.h"

namespace services::testing {

ServicesSettings OnlineTest::Settings() const {
  ServicesSettings settings = ServicesScope::Quick();
  settings.recordFolder = m_folder.Path();
  settings.online.generatedRivals = 0;
  return settings;
}

void OnlineTest::NewRun(const ServicesSettings& a_settings) { Services::Configure(a_settings); }

void OnlineTest::Run(double a_seconds) {
  // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1.0 in doubles and
  // would otherwise cost an eleventh frame.
  const double end = runtime().Clock().unscaledTotal + a_seconds - 1e-9;
  while (runtime().Clock().unscaledTotal < end) {
    m_clock.AdvanceSeconds(0.1);
    Frame(0.1);
  }
}

void OnlineTest::SignIn() {
  Await(Services::GamePlatform().Initialize({"production"}));
  Await(Services::SignIn().SignInAnonymously({.createAccount = true}));
  ASSERT_TRUE(Services::SignIn().IsSignedIn());
}

}  // namespace services::testing
