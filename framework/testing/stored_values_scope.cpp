/*
 * Swaps the preferences for a store in memory whose committed values outlive the store itself,
 * because the scope holds the disk and each new backend is given it.
 */
#include "framework/testing/stored_values_scope.h"

#include <memory>
#include <variant>

#include "framework/persistence/save_keys.h"
#include "platform/engine/prefs/prefs.h"

namespace Ferrule::testing {

StoredValuesScope::StoredValuesScope(bool a_withInstallId) {
  // Written straight to the disk before the first store is opened over it.
  if (a_withInstallId) (*m_disk)[std::string(Constants::SaveKeys::USER_KEY)] = std::string(kInstallId);
  Restart();
}

StoredValuesScope::~StoredValuesScope() { engine::Prefs::UseStore(nullptr); }

void StoredValuesScope::Restart() {
  engine::Prefs::UseStore(
      std::make_unique<engine::PrefsStore>(std::make_unique<engine::MemoryPrefsBackend>(m_disk)));
}

std::string StoredValuesScope::DiskString(std::string_view a_key) const {
  const auto found = m_disk->find(a_key);
  if (found == m_disk->end()) return {};
  // A value of another type reads as empty, just like a missing key.
  const std::string* text = std::get_if<std::string>(&found->second);
  return text ? *text : std::string();
}

}  // namespace Ferrule::testing
