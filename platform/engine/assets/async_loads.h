#pragma once
// AsyncLoads: how the engine's asynchronous loads complete. Normally on a later frame, as
// the game expects of them; tests can switch them to complete at once, inside the call that
// starts them, so that a test needs no frames to see the loaded thing. The switch is global.

namespace engine {

class AsyncLoads {
 public:
  static bool CompleteAtOnce();
  static void SetCompleteAtOnce(bool a_atOnce);
};

// Makes asynchronous loads complete at once while it lives (tests).
class AsyncLoadsAtOnce {
 public:
  AsyncLoadsAtOnce() : m_previous(AsyncLoads::CompleteAtOnce()) { AsyncLoads::SetCompleteAtOnce(true); }
  ~AsyncLoadsAtOnce() { AsyncLoads::SetCompleteAtOnce(m_previous); }
  AsyncLoadsAtOnce(const AsyncLoadsAtOnce&) = delete;
  AsyncLoadsAtOnce& operator=(const AsyncLoadsAtOnce&) = delete;

 private:
  bool m_previous;
};

}  // namespace engine
