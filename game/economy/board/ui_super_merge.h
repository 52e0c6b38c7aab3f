#pragma once
// UISuperMerge: the popup that offers a free copy of a just-merged gun for a rewarded ad.
// The ad button grants the copy into the first free cell of its kind (lost when none is
// free) and closes the popup; a failed ad leaves it open; the close button hides it.

#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
}

namespace game {

class UIAdButton;
class UICellItem;

class UISuperMerge : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Button> m_closeButton;
  engine::Ref<UIAdButton> m_getButton;
  std::vector<engine::Ref<UICellItem>> m_cellItems;

  // Shows the popup for a copy of the item, or hides it.
  void Toggle(bool a_on, const Ferrule::Item& a_item = {});
  bool IsShown() const;
  const Ferrule::Item& OfferedItem() const { return m_item; }
  void OnAdResult(bool a_result);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCloseClick() { Toggle(false); }

  Ferrule::Item m_item;
};

}  // namespace game
