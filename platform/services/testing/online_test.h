#pragma once
// OnlineTest: one run of the program after another for the online stand-in's tests: a
// runtime, a manual wall clock, quick stand-in services whose records and player file go to
// a fresh folder (which outlives the runs, as the player's data folder would), and helpers
// that run frames until a request has answered.

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/clock/clock.h"
#include "platform/engine/clock/manual_clock.h"
#include "platform/engine/routines/task.h"
#include "platform/engine/testing/memory_prefs_scope.h"
#include "platform/engine/testing/runtime_fixture.h"
#include "platform/engine/testing/temp_folder.h"
#include "platform/services/services.h"
#include "platform/services/testing/services_scope.h"

namespace services::testing {

class OnlineTest : public engine::testing::RuntimeTest {
 protected:
  // Quick services with their records and the player's file in Folder(), and boards
  // without other players.
  ServicesSettings Settings() const;
  const engine::testing::TempFolder& Folder() const { return m_folder; }

  // Fresh stand-ins made from a_settings, as in the program's next run; the folder stays.
  void NewRun(const ServicesSettings& a_settings);
  // Runs frames of 0.1 s, moving the wall clock with them.
  void Run(double a_seconds);
  // Runs frames until a_task is done, at most 10 s; false when it is still pending then.
  template <class T>
  bool Settle(const engine::Task<T>& a_task) {
    for (int i = 0; i < 100 && !a_task.IsDone(); ++i) Run(0.1);
    return a_task.IsDone();
  }
  // The result of a_task once settled; throws what the task failed with.
  template <class T>
  T Await(const engine::Task<T>& a_task) {
    EXPECT_TRUE(Settle(a_task)) << "the request should answer within 10 s";
    return a_task.Result();
  }
  // The code a_task failed with once settled; none when it did not fail with an online error.
  template <class T>
  std::optional<OnlineErrorCode> FailureOf(const engine::Task<T>& a_task) {
    Settle(a_task);
    try {
      a_task.Result();
    } catch (const OnlineServiceError& a_error) {
      return a_error.Code();
    } catch (...) {
    }
    return std::nullopt;
  }
  // Initialises the platform and signs in, making the account when the device has none.
  void SignIn();

  engine::ManualClock m_clock;
  engine::ScopedClock m_clockScope{m_clock};
  engine::testing::MemoryPrefsScope m_prefs;

 private:
  engine::testing::TempFolder m_folder;
  ServicesScope m_services{Settings()};
};

}  // namespace services::testing
