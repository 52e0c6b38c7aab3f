/*
 * Holds the program's one preferences store and makes it on demand, over the SQLite file in the
 * data folder, unless another store was installed first.
 */
#include "platform/engine/prefs/prefs.h"

#include "platform/engine/prefs/memory_prefs_backend.h"
#include "platform/engine/prefs/sqlite_prefs_backend.h"
#include "platform/engine/storage/data_folder.h"

namespace engine {
namespace {

// Built on the first call, so it does not depend on the order of static initialisation. The
// reference lets callers fill or replace the pointer itself.
std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store;
  return store;
}

}  // namespace

std::filesystem::path Prefs::DefaultFile() { return DataFolder::Path() / "prefs.sqlite"; }

PrefsStore& Prefs::Store() {
  std::unique_ptr<PrefsStore>& store = Current();
  // The path is taken at this moment; changing the data folder later does not move a store that is
  // already open.
  if (!store) store = std::make_unique<PrefsStore>(std::make_unique<SqlitePrefsBackend>(DefaultFile()));
  return *store;
}

// References obtained from Store() die with the old store.
void Prefs::UseStore(std::unique_ptr<PrefsStore> a_store) { Current() = std::move(a_store); }

void Prefs::UseMemoryStore() { UseStore(std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsBackend>())); }

}  // namespace engine
