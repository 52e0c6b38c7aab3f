/*
 * Passes the missions text to the installed functions, or to the engine's preferences where none
 * is installed. Loading and saving are decided separately, on each call.
 */
#include "framework/missions/missions_storage.h"

#include <utility>

#include "platform/engine/prefs/prefs.h"

namespace Ferrule {
namespace {

struct Functions {
  MissionsStorage::Loader load;
  MissionsStorage::Saver save;
};

// Being local to the function, the pair is built on first use, so Use also works during static
// start-up.
Functions& Current() {
  static Functions s_functions;
  return s_functions;
}

}  // namespace

void MissionsStorage::Use(Loader a_load, Saver a_save) { Current() = {std::move(a_load), std::move(a_save)}; }

std::optional<std::string> MissionsStorage::Load(std::string_view a_key) {
  if (Current().load) return Current().load(a_key);
  if (!engine::Prefs::HasKey(a_key)) return std::nullopt;
  return engine::Prefs::GetString(a_key);
}

void MissionsStorage::Save(std::string_view a_key, const std::string& a_json) {
  if (Current().save) {
    Current().save(a_key, a_json);
  } else {
    engine::Prefs::SetString(a_key, a_json);
  }
}

}  // namespace Ferrule
