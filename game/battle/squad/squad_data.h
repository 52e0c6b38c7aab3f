#pragma once
// SquadData: the stored squad record "SQUAD_DATA": the skin id standing in each squad slot,
// in slot order. Its JSON form is {"activeUnits": ["SKIN_01", ...]}.
//
// Rules callers rely on: Load never gives more than six slots nor an id the skin table
// lacks: extra ids and unknown ids are dropped with a logged warning, so a damaged record
// can never spawn stacked extra units. The default (no record) is not written; the record is
// first stored by the first skin change.

#include <optional>
#include <string>
#include <vector>

#include "framework/json/json.h"

namespace Ferrule {
class ItemStore;
}

namespace game {

struct SquadData {
  std::vector<std::string> activeUnits;

  bool operator==(const SquadData&) const = default;

  // The stored record, else the default of the game mode's item store; none (logged) when
  // there is neither.
  static std::optional<SquadData> Load();
  static bool Save(const SquadData& a_data);
  // The ids of the store's "UNIT" items, in id order, at most six.
  static SquadData New(const Ferrule::ItemStore& a_store);
  // Keeps at most six ids that the skin table knows (every id while no table is loaded).
  static SquadData Sanitized(SquadData a_data);
};

void to_json(Ferrule::Json& o_json, const SquadData& a_data);
void from_json(const Ferrule::Json& a_json, SquadData& o_data);

}  // namespace game
