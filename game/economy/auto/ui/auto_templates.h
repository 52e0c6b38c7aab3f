#pragma once
// Builders of the automatic features' screens and of the board's popups, on the portrait
// reference canvas in the interface kit's look: the switch of one feature, the feature's
// popup, the double-merge popup and the cell-upgrade popup of the squad cells.

#include "framework/items/item.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIAutoItemBuyButton;
class UIAutoItemInfoPopup;
class UISuperMerge;
class UIUnitCellInfo;

// A square switch placed from its lower-left corner in a_parent, for the feature's seconds
// entry a_item.
UIAutoItemBuyButton* BuildAutoItemButton(engine::SceneObject& a_parent, const Ferrule::Item& a_item, float a_x, float a_y,
                                         float a_size);
// The popups fill a_parent and start hidden.
UIAutoItemInfoPopup* BuildAutoItemInfoPopup(engine::SceneObject& a_parent);
UISuperMerge* BuildSuperMergePopup(engine::SceneObject& a_parent);
UIUnitCellInfo* BuildUnitCellInfoPopup(engine::SceneObject& a_parent);

}  // namespace game
