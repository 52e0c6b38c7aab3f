#pragma once
// PrefsStore: int, float and string values by key over a replaceable backend.
//
// Rules callers rely on:
// - Writes and deletes change the values at once for every reader, but reach the backend
//   only on Save, which writes all of them as one all-or-nothing batch. What was not saved
//   is lost when the program dies.
// - A failed Save keeps the unsaved changes, so a later Save can still write them.
// - A getter of another type than the key holds (an int written, a string read) returns
//   its default; HasKey is true whatever the type.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/prefs/prefs_backend.h"
#include "platform/engine/prefs/prefs_value.h"

namespace engine {

class PrefsStore {
 public:
  // Reads every value the backend holds.
  explicit PrefsStore(std::unique_ptr<PrefsBackend> a_backend);
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  void SetInt(std::string_view a_key, int a_value);
  void SetFloat(std::string_view a_key, float a_value);
  void SetString(std::string_view a_key, std::string_view a_value);
  int GetInt(std::string_view a_key, int a_default = 0) const;
  float GetFloat(std::string_view a_key, float a_default = 0.0f) const;
  std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;

  bool HasKey(std::string_view a_key) const;
  void DeleteKey(std::string_view a_key);
  void DeleteAll();

  // Writes the unsaved changes; true when they are stored for good (or there were none and
  // the backend is sound).
  bool Save();
  bool HasUnsavedChanges() const { return !m_pending.Empty(); }

  PrefsBackend& Backend() { return *m_backend; }

 private:
  void Put(std::string_view a_key, PrefValue a_value);
  template <class T> const T* Find(std::string_view a_key) const;

  std::unique_ptr<PrefsBackend> m_backend;
  PrefsTable m_values;
  PrefsChanges m_pending;
};

}  // namespace engine
