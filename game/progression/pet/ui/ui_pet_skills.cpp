/*
 * Turns the pet's skill list into a row of buttons. Enabling the component reads the list afresh
 * and passes it to RefreshEntries, which hides all buttons and then shows and refreshes the one
 * GetEntry finds or makes for each skill.
 */
#include "game/progression/pet/ui/ui_pet_skills.h"

#include "game/progression/pet/pet_controller.h"
#include "game/progression/pet/ui/ui_pet_skill_button.h"
#include "platform/engine/assets/templates.h"

namespace game {

std::vector<Ferrule::Item> UIPetSkills::GetPetSkillsFromPayload() { return PetController::GetPetSkillsFromPayload(); }

void UIPetSkills::OnEnable() {
  const std::vector<Ferrule::Item> skills = GetPetSkillsFromPayload();
  RefreshEntries(&skills);
}

void UIPetSkills::RefreshEntries(const std::vector<Ferrule::Item>* a_skills) {
  if (!a_skills) return;
  // Hiding comes first, so a button whose skill has left the list is simply not switched on again
  // below.
  DisableEntries();
  for (const Ferrule::Item& skill : *a_skills) {
    UIPetSkillButton* button = GetEntry(skill, true);
    // A skill whose button cannot be made is skipped and the rest of the row still appears.
    if (!button) continue;
    button->Owner().SetActive(true);
    button->Refresh(skill);
  }
}

void UIPetSkills::DisableEntries() {
  for (const engine::Ref<UIPetSkillButton>& entry : m_entries) {
    if (UIPetSkillButton* button = entry.Get()) button->Owner().SetActive(false);
  }
}

UIPetSkillButton* UIPetSkills::GetEntry(const Ferrule::Item& a_item, bool a_createFlag) {
  for (const engine::Ref<UIPetSkillButton>& entry : m_entries) {
    UIPetSkillButton* button = entry.Get();
    if (button && button->MyItem() && button->MyItem()->type == a_item.type && button->MyItem()->id == a_item.id) return button;
  }
  if (!a_createFlag) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(m_buttonPrefab, m_entriesParent.Get());
  UIPetSkillButton* button = object ? object->GetComponent<UIPetSkillButton>() : nullptr;
  if (!button) return nullptr;
  // The lookup above compares MyItem, which is empty until Refresh stores the skill, so the button
  // gets its item before it joins the list.
  button->Refresh(a_item);
  m_entries.emplace_back(button);
  return button;
}

}  // namespace game
