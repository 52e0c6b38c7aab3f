#pragma once
// The pet's screens on the 1080x1920 reference canvas: the pet window with its skill row,
// effect badges and skills-info button (built into the PET menu panel's content), and the
// skills info window (a popup over the whole screen, hidden until UIMain opens it).
//
// Rules: register the templates once the runtime exists, before a screen is built; hand
// the info window to UIMain::m_petSkillsInfo.

namespace engine {
class SceneObject;
}

namespace game {

class UIPet;
class UIPetSkillsInfo;

inline constexpr char PET_SKILL_BUTTON_PREFAB[] = "Assets/_Orvane/Prefabs/UI/UIPetSkillButton.prefab";
inline constexpr char PET_ACTIVE_EFFECT_PREFAB[] = "Assets/_Orvane/Prefabs/UI/UIPetActiveEffect.prefab";
inline constexpr char PET_SKILLS_INFO_ENTRY_PREFAB[] = "Assets/_Orvane/Prefabs/UI/UIPetSkillsInfoEntry.prefab";
inline constexpr char PET_MODIFIER_PREFAB[] = "Assets/_Orvane/Prefabs/UI/UIPetModifier.prefab";

void RegisterPetScreenTemplates();
// The pet window filling a_content (1032 x 780 reference units or larger).
UIPet* BuildPetScreen(engine::SceneObject& a_content);
// The skills info window, filling a_parent, inactive.
UIPetSkillsInfo* BuildPetSkillsInfo(engine::SceneObject& a_parent);

}  // namespace game
