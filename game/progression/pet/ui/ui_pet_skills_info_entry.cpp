/*
 * Fills one row of the skills window, deriving the icon path and both text keys from the item's
 * type and id.
 */
#include "game/progression/pet/ui/ui_pet_skills_info_entry.h"

#include <string>

#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale.h"
#include "game/core/constants/constants.h"
#include "platform/engine/ui/label.h"

namespace game {

void UIPetSkillsInfoEntry::BeginPlay(const Ferrule::Item& a_item) {
  // Type PET_SKILL with id 0 gives "PET_SKILL_0", and so the title key SID_PET_SKILL_0_TITLE.
  const std::string key = a_item.TypeIDPair();
  // The icon loads asynchronously, so it can appear some frames after the texts.
  if (m_icon) Ferrule::ExtensionMethods::LoadSpriteAsync(m_icon, std::string(Constants::Path::PET_SKILLS_ICONS_FOLDER) + key + ".png");
  const std::string sid = std::string(Constants::SID::PREFIX) + key;
  if (engine::Label* title = m_title.Get()) title->SetText(Ferrule::Locale::GetText(sid + "_TITLE"));
  if (engine::Label* description = m_description.Get()) description->SetText(Ferrule::Locale::GetText(sid + "_DESC"));
}

}  // namespace game
