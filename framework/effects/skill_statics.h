#pragma once
// SkillStatics: makes the usable skill of a table's definition.

#include <memory>
#include <string_view>

#include "framework/effects/skill.h"
#include "framework/effects/skills_config.h"

namespace Ferrule {

struct SkillStatics {
  // A new skill made from a copy of the table's definition (the empty definition for an id
  // the table lacks); null for an empty id, a missing table, or while the configuration
  // root (Configs) does not exist.
  static std::shared_ptr<ASkill> GetSkillImplementation(std::string_view a_id, const SkillsConfig* a_config);
};

}  // namespace Ferrule
