/*
 * Builds the rows of the pet skills window and closes it through UIMain. Enabling the window calls
 * RefreshEntries, which adds one row per skill and then the placeholder rows, all through AddRow.
 */
#include "game/progression/pet/ui/ui_pet_skills_info.h"

#include "game/core/constants/constants.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/progression/pet/pet_controller.h"
#include "game/progression/pet/ui/ui_pet_skills_info_entry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UIPetSkillsInfo::OnCreate() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UIPetSkillsInfo::OnCloseClick);
}

void UIPetSkillsInfo::OnCloseClick() { UIMain::TogglePetSkillsInfo(false); }

void UIPetSkillsInfo::RefreshEntries() {
  // Rows left from an earlier showing end the call here, so a later change of the skill list does
  // not alter them.
  if (!m_entries.empty()) return;
  for (const Ferrule::Item& skill : PetController::GetPetSkillsFromPayload()) AddRow(skill);
  // The id "EMPTY" leads the row to its own texts, such as SID_PET_SKILL_EMPTY_TITLE.
  for (int i = 0; i < EMPTY_ROWS; ++i) AddRow(Ferrule::Item(Constants::Item::Type::PET_SKILL, "EMPTY", 1));
}

void UIPetSkillsInfo::AddRow(const Ferrule::Item& a_item) {
  engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_entriesParent.Get());
  UIPetSkillsInfoEntry* row = object ? object->GetComponent<UIPetSkillsInfoEntry>() : nullptr;
  if (!row) return;
  row->BeginPlay(a_item);
  m_entries.emplace_back(row);
}

}  // namespace game
