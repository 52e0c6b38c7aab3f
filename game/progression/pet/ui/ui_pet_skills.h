#pragma once
// UIPetSkills: the row of the pet's skill buttons. When enabled it shows one button per
// skill of the pet's skill list, in list order, made from the template the first time and
// reused afterwards; buttons of skills no longer listed stay hidden.

#include <string>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class UIPetSkillButton;

class UIPetSkills : public engine::Component {
 public:
  std::string m_buttonPrefab;  // address of the button template (a UIPetSkillButton)
  engine::Ref<engine::SceneObject> m_entriesParent;
  std::vector<engine::Ref<UIPetSkillButton>> m_entries;

  // PetController::GetPetSkillsFromPayload.
  static std::vector<Ferrule::Item> GetPetSkillsFromPayload();
  void RefreshEntries(const std::vector<Ferrule::Item>* a_skills);
  void DisableEntries();
  // The button of the skill's type and id; with a_createFlag a new one when missing.
  UIPetSkillButton* GetEntry(const Ferrule::Item& a_item, bool a_createFlag);

 protected:
  void OnEnable() override;
};

}  // namespace game
