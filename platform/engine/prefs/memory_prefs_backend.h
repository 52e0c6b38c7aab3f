#pragma once
// MemoryPrefsBackend: a backend that keeps committed values in memory, for tests. Stores that
// share one Disk see each other's saved values, like two runs over one file; a failing
// backend refuses every commit, like a disk that cannot be written.

#include <memory>

#include "platform/engine/prefs/prefs_backend.h"

namespace engine {

class MemoryPrefsBackend : public PrefsBackend {
 public:
  using Disk = std::shared_ptr<PrefsTable>;

  explicit MemoryPrefsBackend(Disk a_disk = std::make_shared<PrefsTable>()) : m_disk(std::move(a_disk)) {}

  PrefsTable Load() override { return *m_disk; }
  bool Commit(const PrefsChanges& a_changes) override;

  const Disk& Committed() const { return m_disk; }
  void SetFailing(bool a_failing) { m_failing = a_failing; }

 private:
  Disk m_disk;
  bool m_failing = false;
};

}  // namespace engine
