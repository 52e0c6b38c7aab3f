/*
 * Offers a copy of one item in exchange for a watched ad. Toggle stores the item, gives the ad
 * button its result callback and draws the item in the listed views. The callback leads to
 * OnAdResult, which hands the stored item to CellsController and hides the popup.
 */
#include "game/economy/board/ui_super_merge.h"

#include "game/core/constants/constants.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/cells/cells_controller.h"
#include "game/economy/cells/ui_cell_item.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/selectable.h"

namespace game {

void UISuperMerge::OnCreate() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Add(this, &UISuperMerge::OnCloseClick);
}

void UISuperMerge::OnDestroy() {
  if (engine::Button* close = m_closeButton.Get()) close->e_onClick.Remove(this, &UISuperMerge::OnCloseClick);
}

bool UISuperMerge::IsShown() const { return Owner().ActiveInHierarchy(); }

void UISuperMerge::Toggle(bool a_on, const Ferrule::Item& a_item) {
  Owner().SetActive(a_on);
  // Hiding returns before m_item is touched, so OfferedItem still gives the last offer.
  if (!a_on) return;
  m_item = a_item;
  if (UIAdButton* get = m_getButton.Get()) {
    get->SetRewardResultCallback([self = engine::Ref<UISuperMerge>(this)](bool a_result) {
      if (UISuperMerge* popup = self.Get()) popup->OnAdResult(a_result);
    }, Constants::AdPlacement::SUPER_MERGE);
  }
  for (const engine::Ref<UICellItem>& ref : m_cellItems) {
    if (UICellItem* view = ref.Get()) view->Refresh(m_item);
  }
}

void UISuperMerge::OnAdResult(bool a_result) {
  if (!a_result) return;
  // The popup closes after a successful ad even when no controller is live to take the item.
  if (CellsController* cells = CellsController::Live()) cells->AddNewCellItem(m_item);
  Toggle(false);
}

}  // namespace game
