#pragma once
// StoredValuesScope: for the life of a test, the preferences are an in-memory store over a
// "disk" of committed values, and the install identifier is a fixed one, so that scrambled
// records come out the same on every run. Restart() opens a new store over the same disk,
// as the next run of the game would: only what was committed survives it.

#include <string>
#include <string_view>

#include "platform/engine/prefs/memory_prefs_backend.h"

namespace Ferrule::testing {

class StoredValuesScope {
 public:
  static constexpr std::string_view kInstallId = "3f2a9c1e-5b7d-4e8f-a0c6-d9b4e2f71a35";

  // a_withInstallId false leaves the identifier to be made on first use.
  explicit StoredValuesScope(bool a_withInstallId = true);
  ~StoredValuesScope();
  StoredValuesScope(const StoredValuesScope&) = delete;
  StoredValuesScope& operator=(const StoredValuesScope&) = delete;

  void Restart();
  // The values committed so far.
  const engine::PrefsTable& Disk() const { return *m_disk; }
  // The committed string under a_key, or empty.
  std::string DiskString(std::string_view a_key) const;

 private:
  engine::MemoryPrefsBackend::Disk m_disk = std::make_shared<engine::PrefsTable>();
};

}  // namespace Ferrule::testing
