#pragma once
// PrefsBackend: where a preferences store keeps its values between runs. A store reads the
// backend once when it is made and hands it batches of changes on save.

#include <string>

#include "platform/engine/prefs/prefs_value.h"

namespace engine {

class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;

  // Every value the backend holds now.
  virtual PrefsTable Load() = 0;
  // Writes a batch all or nothing. True only when every change is stored for good; on false
  // the backend has logged why and holds what it held before.
  virtual bool Commit(const PrefsChanges& a_changes) = 0;
};

}  // namespace engine
