#pragma once
// The guns' scene object templates: the held gun visual of each gun type (picked by level
// once the gun begins it), the pooled projectiles and the explosion, and the pools that the
// guns take their shots from.
//
// Rules: RegisterGunTemplates after the runtime exists (RegisterBattleTemplates does it);
// AddProjectilePools once the scene's object pool may be made, before the first volley.

#include <string>

namespace game {

// The pool tags of the shots and of what they leave behind.
namespace ProjectileTags {
inline constexpr char BULLET[] = "P_BULLET";
inline constexpr char GRENADE[] = "P_GRENADE";
inline constexpr char ROCKET[] = "P_ROCKET";
inline constexpr char EXPLOSION[] = "P_EXPLOSION";
}  // namespace ProjectileTags

void RegisterGunTemplates();
void AddProjectilePools();
// "Assets/_OrvaneVisual/Prefabs/Projectiles/" + tag + ".prefab".
std::string ProjectileTemplateAddress(const std::string& a_tag);

}  // namespace game
