#pragma once
// UIForgeItemInfo: one side of the forge's compare popup: a tile of one piece, or nothing.
//
// Rules: Refresh keeps a copy of the piece; with no piece the side hides itself.

#include <optional>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class UICellItem;

class UIForgeItemInfo : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> m_title;  // written in the template only
  engine::Ref<UICellItem> m_cellItem;

  std::optional<Ferrule::Item> CurrentItem;

  void Refresh(const Ferrule::Item* a_item);
};

}  // namespace game
