#pragma once
// Where the skins screens find the squad and the skin table; both may be missing (no game
// mode, no player controller yet, no configuration root), and callers do nothing then.

#include <string>

namespace game {

class IPlayerSquad;
class Config_Units;
struct SkinData;

IPlayerSquad* LiveSquad();
const Config_Units* SkinTable();
// The table's row of a skin id, or null.
const SkinData* FindSkin(const std::string& a_id);

}  // namespace game
