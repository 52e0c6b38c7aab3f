#pragma once
// PublisherTest: one run of the program after another, headless: in-memory preferences that
// outlive the runs (as the player's file would), a manual wall clock moved with the frames,
// quick stand-in services, and settings with a known record key ("abcd").

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/log/log.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/services/services.h"
#include "publisher/settings/korvid_custom_settings.h"
#include "publisher/setup/publisher_objects.h"

namespace publisher::testing {

class PublisherTest : public ::testing::Test {
 protected:
  PublisherTest();
  ~PublisherTest() override;

  // Settings with every key set and the record key "abcd".
  static KorvidCustomSettings TestSettings();
  // Quick services (every reply after 0.1 s, ads of 1 s, forms answered after 0.5 s).
  static services::ServicesSettings QuickServices();

  engine::Runtime& runtime() { return *m_runtime; }
  // Ends this run as the program would (quit notice, then the runtime) and starts the next
  // with fresh services made from a_services; the preferences stay.
  void NewRun(const services::ServicesSettings& a_services = QuickServices());
  void Frame(double a_delta = 0.1);
  // Runs frames of a_delta for a_seconds, moving the wall clock with them.
  void Run(double a_seconds, double a_delta = 0.1);
  // Runs frames until a_done holds, at most a_maxSeconds; gives whether it held.
  bool RunUntil(const std::function<bool()>& a_done, double a_maxSeconds, double a_delta = 0.1);
  // Builds the two publisher objects in the active scene.
  PublisherObjects Build();
  // Builds them and runs until the facade is ready and both full-screen ads are loaded.
  PublisherObjects BuildReady();

  // What a fixture keeps per run (drawing, input): made once a run has begun, ended before
  // it ends. The first run begins in the base constructor, before these can be overridden.
  virtual void OnRunStarted() {}
  virtual void OnRunEnding() {}

  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::testing::MemoryPrefsScope m_prefs;
  engine::LogCapture m_log;

 private:
  void EndRun();
  std::unique_ptr<engine::Runtime> m_runtime;
};

}  // namespace publisher::testing
