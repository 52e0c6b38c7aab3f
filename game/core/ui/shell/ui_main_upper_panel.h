#pragma once
// UIMainUpperPanel: the strip at the top of the main screen with the resource counters and
// the shop button. At begin play it registers every UIItemCounter under its counter parents
// by the counter's key (type + "_" + id), and flying icons of an item land on the counter
// registered under the item's key.
//
// Rules: the table is rebuilt at each begin play; a key belongs to the first counter found
// under it (a second one is logged and left out). The shop button opens the menu's shop panel
// from begin play to end play, which removes every click listener of that button.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Button;
}

namespace Ferrule {
struct Item;
}

namespace game {

class UIMainUpperPanel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> m_itemCountersParent;
  std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> m_itemsCounterPositions;
  engine::Ref<engine::Button> m_openShopButton;

  void BeginPlay();
  void EndPlay();
  // The fly target of the counter registered under a_item's key, or null (also when that
  // counter's target is gone).
  engine::SceneObject* GetItemCountersTransform(const Ferrule::Item& a_item) const;

 private:
  void OnOpenShopClick();
};

}  // namespace game
