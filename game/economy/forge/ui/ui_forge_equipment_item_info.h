#pragma once
// UIForgeEquipmentItemInfo: the forge's compare popup: the worn piece of a kind beside the
// piece for sale, which level is higher, which one was forged last, and the equip and sell
// buttons.
//
// Rules: open it with Toggle(true, worn, new); either side may be null and is then hidden.
// Equip and sell always act on the forge's piece for sale, whichever pair is shown. It stays
// in the scene when closed.

#include <vector>

#include "framework/items/item.h"
#include "framework/ui/popup_panel.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/math.h"
#include "platform/engine/render/sprite.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class UIForgeItemInfo;

class UIForgeEquipmentItemInfo : public Ferrule::PopupPanel {
 public:
  // Scene data.
  engine::Ref<UIForgeItemInfo> m_equippedItem;
  engine::Ref<UIForgeItemInfo> m_newOneItem;
  engine::Ref<engine::Button> m_sellButton;
  engine::Ref<engine::Label> m_sellReward;
  engine::Ref<engine::Button> m_equipButton;
  engine::Ref<engine::Button> m_closeButton;
  std::vector<engine::Color> m_arrowColors;  // [0] up, [1] down
  std::vector<float> m_arrowZRoations;       // degrees: [0] up, [1] down
  engine::Ref<engine::Image> m_equippedArrow;
  engine::Ref<engine::Image> m_newArrow;
  std::vector<engine::Ref<engine::SceneObject>> m_newIndications;  // [0] worn side, [1] new side
  std::vector<engine::Ref<engine::Label>> m_titles;                // [0] worn side, [1] new side
  engine::Ref<engine::SceneObject> m_vfxStartPosition;
  std::vector<engine::Ref<engine::Image>> m_titleIcons;  // [0] worn side, [1] new side
  std::vector<engine::SpritePtr> m_forgeTypesIcons;       // by kind value

  UIForgeEquipmentItemInfo() { DeleteOnClose = false; }

  void Toggle(bool a_on, const Ferrule::Item* a_equipped, const Ferrule::Item* a_newOne);
  void OnEquipClick();
  void OnSellClick();
  void OnCloseClick();

 protected:
  void StartHook() override;
  void DestructionHook() override;

 private:
  void RefreshSellReward(const Ferrule::Item* a_newOne);
  void RefreshArrows(const Ferrule::Item* a_equipped, const Ferrule::Item* a_newOne);
  void SetArrowState(engine::Image* a_arrow, bool a_up);
  void RefreshNewIndications(const Ferrule::Item* a_equipped, const Ferrule::Item* a_newOne);
  void RefreshTitles(const Ferrule::Item* a_equipped, const Ferrule::Item* a_newOne);
};

}  // namespace game
