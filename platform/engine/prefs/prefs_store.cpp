/*
 * Keeps two views of the preferences: m_values, which the getters read, and m_pending, the batch
 * the next Save hands to the backend. Setters and deletes update both, so readers see a change at
 * once while the batch holds just the last change to each key since the last successful Save.
 */
#include "platform/engine/prefs/prefs_store.h"

namespace engine {

// m_values is loaded through m_backend, so m_backend has to stay declared before it.
PrefsStore::PrefsStore(std::unique_ptr<PrefsBackend> a_backend)
    : m_backend(std::move(a_backend)), m_values(m_backend->Load()) {}

// Gives nullptr both for a missing key and for a value of another type, which is how the getters
// fall back to their defaults. The pointer is valid until the entry changes.
template <class T> const T* PrefsStore::Find(std::string_view a_key) const {
  const auto found = m_values.find(a_key);
  return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

void PrefsStore::Put(std::string_view a_key, PrefValue a_value) {
  // The batch takes a copy first; the move below leaves a_value without its text.
  m_pending.writes.insert_or_assign(std::string(a_key), a_value);
  m_values.insert_or_assign(std::string(a_key), std::move(a_value));
}

void PrefsStore::SetInt(std::string_view a_key, int a_value) { Put(a_key, a_value); }
void PrefsStore::SetFloat(std::string_view a_key, float a_value) { Put(a_key, a_value); }
void PrefsStore::SetString(std::string_view a_key, std::string_view a_value) { Put(a_key, std::string(a_value)); }

int PrefsStore::GetInt(std::string_view a_key, int a_default) const {
  const int* value = Find<int>(a_key);
  return value ? *value : a_default;
}

float PrefsStore::GetFloat(std::string_view a_key, float a_default) const {
  const float* value = Find<float>(a_key);
  return value ? *value : a_default;
}

std::string PrefsStore::GetString(std::string_view a_key, std::string_view a_default) const {
  const std::string* value = Find<std::string>(a_key);
  return value ? *value : std::string(a_default);
}

bool PrefsStore::HasKey(std::string_view a_key) const { return m_values.contains(a_key); }

void PrefsStore::DeleteKey(std::string_view a_key) {
  const auto found = m_values.find(a_key);
  // A key that is absent here is absent from the backend or already queued for deletion, so
  // nothing needs recording.
  if (found == m_values.end()) return;
  m_values.erase(found);
  if (m_pending.clearAll) {
    // Nothing is left on disk after the wipe, so only a write made since needs undoing.
    m_pending.writes.erase(std::string(a_key));
  } else {
    // Also replaces an unsaved write: setting a key and then deleting it leaves only the delete in
    // the batch.
    m_pending.writes.insert_or_assign(std::string(a_key), std::nullopt);
  }
}

void PrefsStore::DeleteAll() {
  m_values.clear();
  // The batch wipes before it writes, so writes from before the wipe would come back if they
  // stayed.
  m_pending.writes.clear();
  m_pending.clearAll = true;
}

bool PrefsStore::Save() {
  if (!m_backend->Commit(m_pending)) return false;
  m_pending = {};
  return true;
}

}  // namespace engine
