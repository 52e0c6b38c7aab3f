#pragma once
// EffectsConfig: the table of effect definitions, looked up by id. The definitions are
// authored data; Build indexes them when the table is enabled (after they are loaded).
//
// Rules: ids are unique. A repeated id (or an empty entry) is an error that stops the
// indexing there: the definitions before it stay in the table, the rest are left out.
// Get without a copy hands out the table's own definition: changing it changes the table.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/effects/effect_data.h"
#include "framework/events/string_hash.h"

namespace Ferrule {

class EffectsConfig {
 public:
  virtual ~EffectsConfig() = default;

  // The authored definitions in order; absent when the asset has none.
  std::optional<std::vector<std::shared_ptr<EffectData>>> allEffects;

  // A new index in list order; without a list nothing is built.
  void Build();
  // The definition of an id, as a new copy when a_copy; null when the table was never built
  // or the id is absent.
  std::shared_ptr<EffectData> Get(std::string_view a_id, bool a_copy = true) const;

 private:
  std::optional<std::unordered_map<std::string, std::shared_ptr<EffectData>, StringHash, std::equal_to<>>> m_dataTable;
};

}  // namespace Ferrule
