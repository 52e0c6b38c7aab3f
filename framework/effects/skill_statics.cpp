/*
 * Turns an id into a usable skill; the looked-up data is needed only while ASkill copies it.
 */
#include "framework/effects/skill_statics.h"

#include "framework/core/configs.h"

namespace Ferrule {

std::shared_ptr<ASkill> SkillStatics::GetSkillImplementation(std::string_view a_id, const SkillsConfig* a_config) {
  if (a_id.empty() || !a_config || !Configs::Exist()) return nullptr;
  const std::shared_ptr<SkillData> data = a_config->GetData(a_id, true);
  return std::make_shared<ASkill>(data.get());
}

}  // namespace Ferrule
