/*
 * Applies a batch of changes to the shared in-memory table, or refuses it before touching
 * anything.
 */
#include "platform/engine/prefs/memory_prefs_backend.h"

#include "platform/engine/log/log.h"

namespace engine {

bool MemoryPrefsBackend::Commit(const PrefsChanges& a_changes) {
  if (m_failing) {
    Log::Error("Preferences were not saved: the in-memory store is set to fail");
    return false;
  }
  // The wipe goes first, or it would take this batch's own writes with it.
  if (a_changes.clearAll) m_disk->clear();
  for (const auto& [key, value] : a_changes.writes) {
    if (value) {
      m_disk->insert_or_assign(key, *value);
    } else {
      m_disk->erase(key);
    }
  }
  return true;
}

}  // namespace engine
