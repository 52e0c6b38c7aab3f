#pragma once
// The scene object templates of the board screen: a board cell, a squad cell, the cell view
// and the pooled merge effect, in the art's visual language (ink outlines, the cell frames of
// the interface kit, the rarity colours on the views). Sizes come from the row's layout: each
// template fills the rectangle it is given.

#include <string>

namespace game::BoardTemplates {

inline constexpr char DROP_TARGET[] = "Assets/_Orvane/Prefabs/UI/Cells/UIDropTarget.prefab";
inline constexpr char EQUIP_CELL[] = "Assets/_Orvane/Prefabs/UI/Cells/UIEquipCell.prefab";
inline constexpr char CELL_ITEM[] = "Assets/_Orvane/Prefabs/UI/Cells/UICellItem.prefab";
// Its root name is the pool tag of the merge effect, "UIVFX_Merge".
inline constexpr char MERGE_EFFECT[] = "Assets/_Orvane/Prefabs/UI/Cells/UIVFX_Merge.prefab";

// Registers the four templates; call once the runtime exists.
void Register();

}  // namespace game::BoardTemplates
