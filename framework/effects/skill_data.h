#pragma once
// SkillData: the authored definition of one skill: the effects it fires on its allies and
// on its enemies, in list order, and its cooldown. The unlock level is carried for the
// skill's owner; nothing here reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ferrule {

struct SkillData {
  std::string id;
  std::int32_t unlockLevel = 0;
  float cooldown = 0.0f;  // seconds
  std::optional<std::vector<std::string>> allyEffects;
  std::optional<std::vector<std::string>> enemyEffects;

  // A copy of a_source, or the empty definition when there is none.
  static SkillData CopyOf(const SkillData* a_source) { return a_source ? *a_source : SkillData(); }
};

}  // namespace Ferrule
