#pragma once
// Installs a fresh in-memory preferences store for the life of a test, so that no test
// reads or writes the player's preferences file; the default store returns afterwards.

#include "platform/engine/prefs/prefs.h"

namespace engine::testing {

class MemoryPrefsScope {
 public:
  MemoryPrefsScope() { Prefs::UseMemoryStore(); }
  ~MemoryPrefsScope() { Prefs::UseStore(nullptr); }
  MemoryPrefsScope(const MemoryPrefsScope&) = delete;
  MemoryPrefsScope& operator=(const MemoryPrefsScope&) = delete;
};

}  // namespace engine::testing
