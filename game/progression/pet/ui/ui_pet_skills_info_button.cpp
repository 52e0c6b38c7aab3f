/*
 * A click asks UIMain to show the pet skills window.
 */
#include "game/progression/pet/ui/ui_pet_skills_info_button.h"

#include "game/core/ui/shell/ui_main.h"

namespace game {

void UIPetSkillsInfoButton::OnButtonClick() { UIMain::TogglePetSkillsInfo(true); }

}  // namespace game
