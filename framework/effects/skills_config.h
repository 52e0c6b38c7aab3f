#pragma once
// SkillsConfig: the table of skill definitions, looked up by id. Build indexes the authored
// definitions when the table is enabled: empty entries are skipped, and of a repeated id
// the first entry wins (the others are logged and skipped). GetData without a copy hands
// out the table's own definition.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/effects/skill_data.h"
#include "framework/events/string_hash.h"

namespace Ferrule {

class SkillsConfig {
 public:
  virtual ~SkillsConfig() = default;

  std::optional<std::vector<std::shared_ptr<SkillData>>> data;

  // A new index in list order; without a list nothing is built.
  void Build();
  // The definition of an id, as a new copy when a_copy; null for an empty id, before the
  // first Build or for an id the table lacks.
  std::shared_ptr<SkillData> GetData(std::string_view a_id, bool a_copy = true) const;

 private:
  std::optional<std::unordered_map<std::string, std::shared_ptr<SkillData>, StringHash, std::equal_to<>>> m_dataTable;
};

}  // namespace Ferrule
