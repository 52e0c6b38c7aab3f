#pragma once
// ServicesScope: fresh stand-in services for one test, made from the given settings (by
// default quick ones: every answer after 0.1 s), and forgotten when the test ends. Records
// stay in memory. Pair it with engine::testing::MemoryPrefsScope: the consent and
// attribution stand-ins keep their per-install state in the preferences.

#include "platform/services/services.h"

namespace services::testing {

class ServicesScope {
 public:
  explicit ServicesScope(const ServicesSettings& a_settings = Quick()) { Services::Configure(a_settings); }
  ~ServicesScope() { Services::Reset(); }
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

  // Every reply after 0.1 s, ads of 1 s, overlays and forms answered after 0.5 s.
  static ServicesSettings Quick();
};

}  // namespace services::testing
